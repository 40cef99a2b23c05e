#pragma once
// Scene-wide lighting state: fog, ambient light and sky, and the baked lightmaps and light
// probes, which the game swaps whole to switch a map's lights on and off. Both live in the
// running engine's renderer and last until changed (a scene load does not reset them).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class AmbientMode { Skybox, Trilight, Flat };

struct RenderSettings {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.f;  // metres, linear fog
  float fogEndDistance = 300.f;
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.f};
  float ambientIntensity = 1.f;
  // How much of the scene's light reaches the eye, as a camera's exposure: 2 shows the dark
  // twice as bright. Lighting is worked out in linear light and shown in the display's gamma.
  float exposure = 1.f;
  std::shared_ptr<Material> skybox;  // none: the sky is not drawn

  static RenderSettings& Current();
};

// One baked lightmap by texture name; a renderer's lightmap index points into the list.
struct LightmapData {
  std::string lightmapColor;
  std::string lightmapDir;

  bool operator==(const LightmapData&) const = default;
};

struct LightmapSettings {
  std::vector<LightmapData> lightmaps;
  std::string lightProbes;  // the baked probe set's name; empty for none

  static LightmapSettings& Current();
};

}  // namespace engine

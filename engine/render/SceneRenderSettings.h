#pragma once
// A scene's own fog, ambient light and sky: written into the renderer's settings when the
// scene wakes, since those outlive scene loads.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class SceneRenderSettings final : public Component {
 public:
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.f;
  float fogEndDistance = 300.f;
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.f};
  float ambientIntensity = 1.f;
  float exposure = 1.f;
  std::string skybox;  // a material's name; empty: no sky

  void Awake() override;
};

}  // namespace engine

#pragma once
// What one frame draws, as the renderer works it out from the scene: the cameras in the order
// they draw, each with the renderers it sees and the shaders they are drawn with. A backend
// draws it; the null renderer keeps the last one for tests to read.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"

namespace engine {

struct DrawnSlot {
  std::shared_ptr<const Material> material;
  std::string shader;  // the material's own, or the camera's replacement
};

struct DrawRecord {
  Ref<MeshRenderer> renderer;
  std::string objectName;
  std::string mesh;
  std::vector<DrawnSlot> slots;  // only the slots drawn
  MaterialPropertyBlock block;
};

struct CameraRecord {
  Ref<Camera> camera;
  std::string objectName;
  float depth = 0.f;
  CameraRect viewport;
  CameraRect pixelRect;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor;
  int cullingMask = -1;
  std::shared_ptr<const RenderTexture> target;  // none: the screen
  std::string replacementShader;                // as the camera asked, or empty
  std::string replacementTag;
  std::vector<DrawRecord> draws;
  // Full-screen quads over the camera's view, drawn after its draws in order, blended by alpha.
  std::vector<Color> overlays;

  const DrawRecord* Find(std::string_view objectName) const;
};

struct LightRecord {
  Ref<Light> light;
  std::string objectName;
  LightType type = LightType::Point;
  Color color;
  float intensity = 0.f;
  Vector3 position;
  Vector3 direction{0.f, 0.f, 1.f};  // where it shines: spot and directional lights
  float range = 0.f;
  float spotAngle = 0.f;
};

struct RenderFrame {
  int frame = 0;
  // Cameras with a target texture first (their pictures feed the others), then the screen's,
  // each group by depth.
  std::vector<CameraRecord> cameras;
  std::vector<LightRecord> lights;
  RenderSettings settings;
  RenderQuality quality;
  LightmapSettings lightmaps;
  ShaderProperties globals;

  const CameraRecord* Find(std::string_view cameraObjectName) const;

  // The value a shader reads for `property` on a slot: the renderer's block, else the slot's
  // material, else the global value.
  template <class V>
  std::optional<V> Resolve(const DrawRecord& draw, PropertyId property, size_t slot = 0) const {
    if (auto v = draw.block.Get<V>(property)) return v;
    if (slot < draw.slots.size())
      if (auto v = draw.slots[slot].material->Get<V>(property)) return v;
    return globals.Get<V>(property);
  }
};

}  // namespace engine

/*
 * Tells the component registry which members of the render components can be loaded, and under
 * which keys. RegisterRenderComponents pairs each key with a member pointer, while the EnumNames
 * and FieldCodec specialisations before it say how the enum and CameraRect members look in a file.
 * They stand ahead of the registrations because a template has to be specialised before its first
 * implicit use.
 */
#include "engine/render/RegisterRenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderSettings.h"

template <>
struct engine::EnumNames<engine::CameraClearFlags> {
  static constexpr std::array names{"Skybox", "SolidColor", "Depth", "Nothing"};
};

template <>
struct engine::EnumNames<engine::FogMode> {
  // Listed in the order of the FogMode enumerators: ExponentialSquared has the value 2 and its
  // name sits at index 2. If the enum is reordered, this list has to change with it.
  static constexpr std::array names{"Linear", "Exponential", "ExponentialSquared"};
};

template <>
struct engine::EnumNames<engine::LightType> {
  static constexpr std::array names{"Point", "Spot", "Directional"};
};

// [x, y, width, height].
template <>
struct engine::FieldCodec<engine::CameraRect> : engine::PlainCodec {
  // Fills a local array first, so input that is not four numbers returns the error and leaves
  // `out` as it was.
  static FieldError Read(const FieldInput& in, CameraRect& out, LoadContext& /*context*/) {
    std::array<float, 4> v{};
    if (!in.Numbers(v)) return Expected("[x, y, width, height]", in);
    out = {v[0], v[1], v[2], v[3]};
    return {};
  }
  // Keeps the order Read expects, so a written rect loads back into the same members.
  static nlohmann::json Write(CameraRect value) {
    return {ShortestDouble(value.x), ShortestDouble(value.y), ShortestDouble(value.width),
            ShortestDouble(value.height)};
  }
};

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera")
      .Field("depth", &Camera::depth)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("rect", &Camera::rect)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask);
  registry.Register<Light>("Light")
      .Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle);
  registry.Register<MeshRenderer>("MeshRenderer")
      .Field("mesh", &MeshRenderer::mesh)
      .Field("materials", &MeshRenderer::materials);
  registry.Register<SceneRenderSettings>("SceneRenderSettings")
      .Field("fog", &SceneRenderSettings::fog)
      .Field("fogColor", &SceneRenderSettings::fogColor)
      .Field("fogMode", &SceneRenderSettings::fogMode)
      .Field("fogDensity", &SceneRenderSettings::fogDensity)
      .Field("fogStartDistance", &SceneRenderSettings::fogStartDistance)
      .Field("fogEndDistance", &SceneRenderSettings::fogEndDistance)
      .Field("ambientLight", &SceneRenderSettings::ambientLight)
      .Field("ambientIntensity", &SceneRenderSettings::ambientIntensity)
      .Field("exposure", &SceneRenderSettings::exposure)
      .Field("skybox", &SceneRenderSettings::skybox);
}

}  // namespace engine

/*
 * Copies the component's fields into the current render settings when it wakes; a field changed
 * afterwards has no effect there until Awake runs again.
 */
#include "engine/render/SceneRenderSettings.h"

#include "engine/render/RenderAssets.h"

namespace engine {

void SceneRenderSettings::Awake() {
  RenderSettings& settings = RenderSettings::Current();
  settings.fog = fog;
  settings.fogColor = fogColor;
  settings.fogMode = fogMode;
  settings.fogDensity = fogDensity;
  settings.fogStartDistance = fogStartDistance;
  settings.fogEndDistance = fogEndDistance;
  // Written as well, so that a mode left by an earlier scene does not linger.
  settings.ambientMode = AmbientMode::Flat;
  settings.ambientLight = ambientLight;
  settings.ambientIntensity = ambientIntensity;
  settings.exposure = exposure;
  settings.skybox = skybox.empty() ? nullptr : RenderAssets::FindMaterial(skybox);
}

}  // namespace engine

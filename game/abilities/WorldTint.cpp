/*
 * Colours the fog and up to two camera backgrounds, and puts them back afterwards. Apply may be
 * repeated: with fog density 0.02 at first, tints of 0.1 and then 0.3 still restore to 0.02.
 */
#include "game/abilities/WorldTint.h"

#include "engine/render/RenderSettings.h"

namespace {

std::optional<WorldTint::CameraState> Tint(engine::Camera* camera, engine::Color colour) {
  if (!camera) return std::nullopt;
  WorldTint::CameraState before{camera->clearFlags, camera->backgroundColor};
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = colour;
  return before;
}

void Untint(engine::Camera* camera, const std::optional<WorldTint::CameraState>& state) {
  if (!camera || !state) return;
  camera->clearFlags = state->clearFlags;
  camera->backgroundColor = state->background;
}

}  // namespace

void WorldTint::Apply(engine::Color colour, float density) {
  engine::RenderSettings& settings = engine::RenderSettings::Current();
  // A tint over a tint keeps the first state, the one to go back to.
  if (!saved_) saved_ = Saved{settings.fogColor, settings.fogDensity, std::nullopt, std::nullopt};
  settings.fogColor = colour;
  settings.fogDensity = density;
  // The tint is applied each time, but the returned state is kept only if none is stored, so a
  // second tint does not save the first one's colour.
  if (auto state = Tint(cam.Get(), colour); state && !saved_->cam) saved_->cam = state;
  if (auto state = Tint(cam2.Get(), colour); state && !saved_->cam2) saved_->cam2 = state;
}

void WorldTint::Restore(float fallbackDensity) {
  engine::RenderSettings& settings = engine::RenderSettings::Current();
  // With nothing saved, the fog turns black at the fallback density and the cameras are left
  // alone.
  if (!saved_) {
    settings.fogColor = engine::Color{0.f, 0.f, 0.f, 1.f};
    settings.fogDensity = fallbackDensity;
    return;
  }
  settings.fogColor = saved_->fogColour;
  settings.fogDensity = saved_->fogDensity;
  Untint(cam.Get(), saved_->cam);
  Untint(cam2.Get(), saved_->cam2);
  // Dropping the saved state lets the next Apply record the scene afresh.
  saved_.reset();
}

#include "game/world/Negatoscope.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/render/RenderAssets.h"

engine::Material* Negatoscope::Box() {
  // Found on first use: the manager may switch the lights before this component's Awake.
  if (!looked_) {
    looked_ = true;
    if (!negatoscope.empty()) material_ = engine::RenderAssets::FindMaterial(negatoscope);
    // The default material draws half the scene: never retexture it.
    if (!material_ || material_ == engine::RenderAssets::DefaultMaterial()) {
      engine::Report(*this).Warning("no light-box material '{}'; the light box stays as it is", negatoscope);
      material_.reset();
    }
  }
  return material_.get();
}

void Negatoscope::On() {
  if (engine::Material* box = Box()) box->SetMainTexture(darkTexture);
}

void Negatoscope::Off() {
  if (engine::Material* box = Box()) box->SetMainTexture(lightTexture);
}

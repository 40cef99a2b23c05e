/*
 * Switches a set of lights and their bulb renderers between lit and dark. The first call of any
 * public method collects them through FindLamps; Off then saves each light's enabled state and
 * each bulb's property block before changing them, and On writes the saved values back. The dark_
 * flag makes repeated calls harmless, which matters because a flicker may ask for the same state
 * several times running.
 */
#include "game/world/LightsBlackoutHandler.h"

#include "engine/core/Report.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

engine::Color Scaled(engine::Color c, float share) { return {c.r * share, c.g * share, c.b * share, c.a}; }

}  // namespace

void LightsBlackoutHandler::FindLamps() {
  if (found_) return;
  // Set before the search, so even an empty result is final: the search and its warnings happen
  // once, and lamps listed later are not picked up.
  found_ = true;
  std::vector<engine::GameObject*> roots;
  for (const auto& lamp : lamps) {
    if (!lamp) {
      engine::Report(*this).Warning("a listed lamp is missing from the scene; it is skipped");
      continue;
    }
    roots.push_back(lamp.Get());
  }
  // Tests the list itself, not the roots: a list holding only missing lamps does not fall back to
  // this object.
  if (lamps.empty()) roots.push_back(&GetGameObject());
  for (engine::GameObject* root : roots)
    for (engine::Light* light : root->GetComponentsInChildren<engine::Light>(true)) AddLamp(*light);
  if (lights_.empty()) engine::Report(*this).Warning("no lights to switch under its lamps");
}

void LightsBlackoutHandler::AddLamp(engine::Light& light) {
  // Listed objects may hold one another.
  if (std::ranges::any_of(lights_, [&](const SwitchedLight& s) { return s.light == &light; })) return;
  lights_.push_back({.light = &light});
  // Nested lights can share a renderer. Listed twice, it would be dimmed from 1 to 0.1 to 0.01,
  // and the second entry would save the dimmed block as its lit one, so On would leave the bulb
  // dim.
  for (engine::MeshRenderer* renderer : light.GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
    if (std::ranges::none_of(bulbs_, [&](const Bulb& b) { return b.renderer == renderer; }))
      bulbs_.push_back({.renderer = renderer, .lit = {}});
}

size_t LightsBlackoutHandler::LightCount() {
  FindLamps();
  return lights_.size();
}

size_t LightsBlackoutHandler::BulbCount() {
  FindLamps();
  return bulbs_.size();
}

void LightsBlackoutHandler::Off() {
  FindLamps();
  // A second pass would record the lights as disabled, and On would then leave them off.
  if (dark_) return;
  dark_ = true;
  for (SwitchedLight& s : lights_)
    if (engine::Light* light = s.light.Get()) {
      s.wasEnabled = light->Enabled();
      light->SetEnabled(false);
    }
  for (Bulb& bulb : bulbs_) Dim(bulb);
}

void LightsBlackoutHandler::On() {
  FindLamps();
  // Without an earlier Off nothing has been saved, so On changes no light or bulb.
  if (!dark_) return;
  dark_ = false;
  // A light that was already disabled before the blackout stays disabled.
  for (const SwitchedLight& s : lights_)
    if (engine::Light* light = s.light.Get()) light->SetEnabled(s.wasEnabled);
  for (const Bulb& bulb : bulbs_)
    if (engine::MeshRenderer* renderer = bulb.renderer.Get()) renderer->SetPropertyBlock(bulb.lit);
}

void LightsBlackoutHandler::Dim(Bulb& bulb) const {
  engine::MeshRenderer* renderer = bulb.renderer.Get();
  if (!renderer) return;
  // Saved anew at each blackout, so changes made to the block while lit are kept.
  renderer->GetPropertyBlock(bulb.lit);
  const std::shared_ptr<const engine::Material> material = renderer->DrawnMaterials().front();
  // Starts as a copy, so the block's other properties survive the dimming.
  engine::MaterialPropertyBlock dimmed = bulb.lit;
  // What the bulb shows now, from its block or else its material.
  auto current = [&](const char* property) -> std::optional<engine::Color> {
    if (auto c = bulb.lit.GetColor(property)) return c;
    return material->GetColor(property);
  };
  // With no colour in block or material, white is assumed: at a share of 0.1 the bulb gets 0.1
  // grey. Emission has no such default and is written only where one exists.
  dimmed.SetColor("_Color", Scaled(current("_Color").value_or(engine::Color::White()), dimmedBrightness));
  if (auto emission = current("_EmissionColor")) dimmed.SetColor("_EmissionColor", Scaled(*emission, dimmedBrightness));
  renderer->SetPropertyBlock(dimmed);
}

/*
 * Reads the fade's strength from the fader's material, so a change of its colour shows here at
 * once.
 */
#include "game/match/ScreenFadeControl.h"

float ScreenFadeControl::Darkening() const {
  if (!IsActiveAndEnabled() || !fadeMaterial) return 0.f;
  return fadeMaterial->GetColor().a;
}

std::optional<engine::Color> ScreenFadeControl::OverlayColor() const {
  if (!fadeMaterial) return std::nullopt;
  return fadeMaterial->GetColor();
}

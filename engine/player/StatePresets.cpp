/*
 * Switches defined presets on and off by name and combines the active ones into one speed and one
 * sway.
 */
#include "engine/player/StatePresets.h"

#include "engine/core/Report.h"

namespace engine {

bool StatePresets::SetState(std::string_view name, bool on) {
  if (!presets_.contains(name)) return Report().Fail(false, "no state preset named '{}'", name);
  if (on) {
    active_.emplace(name);
  } else if (auto it = active_.find(name); it != active_.end()) {
    active_.erase(it);
  }
  return true;
}

float StatePresets::Speed() const {
  float speed = 1.f;
  // find cannot miss: SetState admits only defined names and none is ever removed.
  for (const auto& name : active_) speed *= presets_.find(name)->second.speed;
  return speed;
}

float StatePresets::Sway() const {
  float sway = 0.f;
  // Sways add up, unlike speeds.
  for (const auto& name : active_) sway += presets_.find(name)->second.sway;
  return sway;
}

}  // namespace engine

/*
 * Keeps the list of enabled toggles and switches the others off when one goes on. Toggles register
 * themselves and call NotifyOn, which calls back into the others' Set.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
  if (std::ranges::find(toggles_, Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
  // References to destroyed toggles are dropped along the way.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& t : toggles_)
    if (t && t->IsOn()) on.push_back(t.Get());
  return on;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::NotifyOn(const Toggle& on, bool notify) {
  auto toggles = toggles_;  // the callbacks may change the group
  for (auto& t : toggles)
    if (t && t.Get() != &on) t->Set(false, notify);
}

void ToggleGroup::Start() {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
  const auto on = ActiveToggles();
  // If several are on, the earliest registered stays on and the others report their change.
  if (on.size() > 1) NotifyOn(*on.front(), true);
}

}  // namespace engine

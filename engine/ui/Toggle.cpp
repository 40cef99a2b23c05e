/*
 * Routes clicks, code and group changes through Set, which may refuse, then stores the value,
 * updates the mark, tells the group and last calls listeners. Group membership follows the enabled
 * state: joined on enable, left on disable.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() { ShowMark(); }

void Toggle::JoinGroup(bool notify) {
  if (ToggleGroup* group = group_.Get()) {
    group->Register(*this);
    if (isOn_) group->NotifyOn(*this, notify);
  }
}

// The toggle enabled last wins, quietly, as when a scene loads.
void Toggle::OnEnable() { JoinGroup(false); }

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  const bool live = IsActiveAndEnabled();
  if (ToggleGroup* old = group_.Get(); old && live) old->Unregister(*this);
  group_ = group;
  if (live) JoinGroup(true);
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowMark();
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* group = group_.Get();
  const bool grouped = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
  if (!on && grouped && !group->allowSwitchOff_) {
    const auto others = group->ActiveToggles();
    // Refused when no other toggle is on; an empty list refuses too.
    if (std::ranges::all_of(others, [this](const Toggle* t) { return t == this; })) return;
  }
  // Stored before the group is told: each other toggle's Set(false) then finds this one on and is
  // not refused as the last.
  isOn_ = on;
  ShowMark();
  if (on && grouped) group->NotifyOn(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark() const {
  if (Graphic* mark = graphic_.Get()) mark->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine

/*
 * Switches a component on and off and hands its routines to the current runtime's scheduler,
 * relying on an owner that must be set beforehand.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
const std::string& Component::Tag() const { return owner_->Tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake only the flag changes, and no hook runs.
  if (!awoken_) return;
  if (enabled) {
    owner_->ActivateComponent(*this);
  } else if (live_) {
    // Cleared first, so that OnDisable already sees the component as not live.
    live_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_->ActiveInHierarchy()) {
    return Report(*owner_).Fail(RoutineHandle{}, "is inactive, so a routine of it cannot start");
  }
  return Runtime::Current().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  auto state = handle.Lock();
  // A handle to another component's routine, or to one that is gone, does nothing.
  if (state && state->owner == this) Runtime::Current().GetScheduler().Stop(*state);
}

void Component::StopAllRoutines() {
  // Moved out first, so that changes to routines_ during Stop cannot disturb the loop.
  auto routines = std::move(routines_);
  routines_.clear();
  auto& scheduler = Runtime::Current().GetScheduler();
  for (auto& state : routines) scheduler.Stop(*state);
}

}  // namespace engine

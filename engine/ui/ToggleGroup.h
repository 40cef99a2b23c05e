#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

// At most one of its toggles is on. Without allowSwitchOff exactly one is: the first one is
// switched on when the group starts with none on.
class ToggleGroup final : public Component {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
  bool AnyTogglesOn() const;
  // The live toggles of the group that are on.
  std::vector<Toggle*> ActiveToggles() const;

  void Start() override;

 private:
  friend struct UiFields;
  friend class Toggle;

  void Register(Toggle& toggle);
  void Unregister(const Toggle& toggle);
  // `on` was switched on: every other toggle goes off.
  void NotifyOn(const Toggle& on, bool notify);

  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine

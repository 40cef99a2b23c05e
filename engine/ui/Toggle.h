#pragma once
// A check box. In a toggle group, switching one on switches the others off; a group that does
// not allow switching off keeps its last toggle on.
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle final : public Selectable {
 public:
  UiEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Calls onValueChanged when the value changes; a refused change calls nothing.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  // The check mark: enabled exactly while the toggle is on.
  void SetGraphic(Graphic* graphic);

  uint8_t HandledPointerEvents() const override { return Selectable::HandledPointerEvents() | kPointerClick; }
  void OnPointerClick(const PointerEvent& event) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct UiFields;
  friend class ToggleGroup;

  void Set(bool on, bool notify);
  void JoinGroup(bool notify);
  void ShowMark() const;

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

}  // namespace engine

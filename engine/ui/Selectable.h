#pragma once
// Base of the controls (buttons, toggles, sliders, dropdowns): the interactable switch, and
// the state the renderer shows (normal, hovered, pressed, disabled) as a tint of the target
// graphic. A control that is not interactable still takes the pointer, so nothing behind it
// reacts, but does nothing with it.
#include <array>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

template <class E>
struct EnumNames;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

template <>
struct EnumNames<SelectionState> {
  static constexpr std::array names{"Normal", "Highlighted", "Pressed", "Disabled"};
};

class Selectable : public Component, public PointerHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Interactable, live, and allowed by every canvas group above.
  bool IsInteractable() const;
  SelectionState State() const;
  Color CurrentTint() const;
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

  uint8_t HandledPointerEvents() const override { return kPointerDown | kPointerUp | kPointerEnter | kPointerExit; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  friend struct UiFields;

  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  Color normalColor_ = Color::White();
  Color highlightedColor_{0.96f, 0.96f, 0.96f, 1.f};
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1.f};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine

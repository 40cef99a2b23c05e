#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Calls onClick when clicked while interactable.
class Button final : public Selectable {
 public:
  UiEvent<> onClick;

  uint8_t HandledPointerEvents() const override { return Selectable::HandledPointerEvents() | kPointerClick; }
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine

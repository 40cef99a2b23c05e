#pragma once
#include "engine/core/Object.h"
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

// A scene's button wired to its handler; a button the scene left unset is passed over.
void ListenToClicks(const Ref<Button>& button, const UiEvent<>::Handler& handler);

}  // namespace engine

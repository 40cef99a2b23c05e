#pragma once
// A one-line text field. A click gives it the keyboard; typed text goes in at the end,
// Backspace takes the last character off, Return lets go and reports the text, Escape lets go
// and puts back what the field held before. A bar after the text shows which field has the
// keyboard; it stays still, so the text's label changes only when the text does.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class Text;

class InputField final : public Selectable {
 public:
  static constexpr const char* kCaret = "|";

  UiEvent<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetTextComponent(Text* text);
  void SetPlaceholder(GameObject* placeholder);
  // Bytes; a longer text is cut at the character before the limit. 0: no limit.
  void SetCharacterLimit(int limit) { characterLimit_ = limit; }
  bool IsFocused() const { return focused_; }
  void Focus();
  // Lets go; `submit` reports the text, otherwise the text before the focus comes back.
  void EndEdit(bool submit);

  uint8_t HandledPointerEvents() const override { return Selectable::HandledPointerEvents() | kPointerClick; }
  void OnPointerClick(const PointerEvent& event) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  friend struct UiFields;

  void Show();

  std::string text_;
  Ref<Text> textComponent_;      // shows the text
  Ref<GameObject> placeholder_;  // shown while the field is empty and has no keyboard
  int characterLimit_ = 0;
  bool focused_ = false;
  std::string beforeFocus_;
};

}  // namespace engine

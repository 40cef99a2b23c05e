#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Drops the last UTF-8 character, continuation bytes and all.
void PopCharacter(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((byte & 0xC0) != 0x80) return;
  }
}

}  // namespace

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  if (characterLimit_ > 0 && text_.size() > static_cast<size_t>(characterLimit_)) {
    // Back to the start of a character the cut would split.
    size_t cut = static_cast<size_t>(characterLimit_);
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    text_.resize(cut);
  }
  Show();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Show();
}

void InputField::SetPlaceholder(GameObject* placeholder) {
  placeholder_ = placeholder;
  Show();
}

void InputField::Focus() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  beforeFocus_ = text_;
  Show();
}

void InputField::EndEdit(bool submit) {
  if (!focused_) return;
  focused_ = false;
  if (!submit) text_ = beforeFocus_;
  Show();
  if (submit) onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) { Focus(); }

void InputField::Awake() { Show(); }

void InputField::Update() {
  if (!focused_) return;
  // What was typed goes in first: a fast Return in the same frame ends the edit with it.
  const bool erase = Input::GetKeyDown(KeyCode::Backspace);
  if (erase || !Input::TypedText().empty()) {
    std::string text = text_;
    if (erase) PopCharacter(text);
    SetText(text + Input::TypedText());
  }
  if (Input::GetKeyDown(KeyCode::Return)) return EndEdit(true);
  if (Input::GetKeyDown(KeyCode::Escape)) return EndEdit(false);
}

void InputField::OnDisable() {
  EndEdit(false);
  Selectable::OnDisable();
}

void InputField::Show() {
  if (GameObject* placeholder = placeholder_.Get()) placeholder->SetActive(text_.empty() && !focused_);
  Text* shown = textComponent_.Get();
  if (!shown) return;
  shown->SetText(focused_ ? text_ + kCaret : text_);
}

}  // namespace engine

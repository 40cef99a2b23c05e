/*
 * Start chooses the text, blanks the label and may begin typing; from then on Update adds up frame
 * time and reveals one more character at each time-out. The position is a byte offset that moves
 * by whole UTF-8 characters, so Show can cut the string there. The end comes one time-out after
 * the last character, when the pointer goes and TYPEWRITER_FINISHED is posted.
 */
#include "game/world/TypewriterText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/common/Messenger.h"
#include "game/localization/ScriptLocalization.h"

namespace {

// The byte after the UTF-8 character that starts at `at`.
size_t NextCharacter(const std::string& text, size_t at) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: for "é" (C3 A9) at 0 the
  // result is 2. The caller must pass a position before the end of the text.
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

}  // namespace

void TypewriterText::Start() {
  if (!text) text = GetGameObject().GetComponent<engine::Text>();
  languagee();
  if (engine::Text* label = text.Get()) label->SetText("");
  if (LaunchOnStart) StartTyping();
}

void TypewriterText::languagee() {
  const int chosen = engine::PlayerPrefs::GetInt(kLanguageKey, 0);
  // The sign is tested before the cast, which would turn a negative setting into a huge index.
  if (chosen >= 0 && static_cast<size_t>(chosen) < language.size()) {
    ORIGINAL_TEXT = language[static_cast<size_t>(chosen)];
  } else if (!term.empty()) {
    ORIGINAL_TEXT = ScriptLocalization::Get(term);
  } else {
    engine::Report(*this).Warning("no text for language {}", chosen);
    ORIGINAL_TEXT = language.empty() ? std::string() : language.front();
  }
}

void TypewriterText::StartTyping() {
  // May be called again to replay the text; ORIGINAL_TEXT stays as Start chose it.
  shown_ = 0;
  counter_ = 0.f;
  typing_ = true;
  finished_ = false;
}

void TypewriterText::Update() {
  if (!typing_) return;
  counter_ += engine::Time::DeltaTime();
  // Steps of a whole frame rarely land on the time-out exactly: reaching it is enough.
  if (counter_ < timeOut) return;
  // The surplus is dropped, not carried over, so a frame reveals at most one character. With 1/30
  // s frames and a time-out of 0.05 s, each character takes two frames, about 0.067 s.
  counter_ = 0.f;
  if (shown_ >= ORIGINAL_TEXT.size()) {
    typing_ = false;
    // Set before Show, which leaves the pointer off only when finished_ is true.
    finished_ = true;
    Show();
    Messenger::Post(Messages::TYPEWRITER_FINISHED);
    return;
  }
  shown_ = NextCharacter(ORIGINAL_TEXT, shown_);
  Show();
}

void TypewriterText::Show() {
  engine::Text* label = text.Get();
  if (!label) return;
  std::string visible = ORIGINAL_TEXT.substr(0, shown_);
  if (!finished_) visible += kPointer;
  label->SetText(std::move(visible));
}

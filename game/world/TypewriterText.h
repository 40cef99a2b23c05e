#pragma once
// Reveals a text one character at a time, with a pointer behind the last one shown, and posts
// TYPEWRITER_FINISHED once the whole text is out. The text is the entry of `language` for the
// language the player chose ("Savelanguage"), or else the localised `term`.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class TypewriterText : public engine::Component {
 public:
  static constexpr const char* kPointer = "_";
  static constexpr const char* kLanguageKey = "Savelanguage";

  std::vector<std::string> language;  // one text per language, in the language list's order
  std::string term;                   // used when `language` has no entry for the language
  float timeOut = 0.05f;              // s per character
  bool LaunchOnStart = true;
  engine::Ref<engine::Text> text;  // the text on this object when not set

  void Start() override;
  void Update() override;

  void StartTyping();
  const std::string& OriginalText() const { return ORIGINAL_TEXT; }
  bool IsFinished() const { return finished_; }

 private:
  void languagee();
  void Show();

  std::string ORIGINAL_TEXT;
  size_t shown_ = 0;  // bytes of ORIGINAL_TEXT shown, always at a character boundary
  float counter_ = 0.f;
  bool typing_ = false;
  bool finished_ = false;
};

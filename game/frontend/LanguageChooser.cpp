/*
 * Fills the dropdown with the languages that have texts and hands a pick to LanguageChoice.
 * Languages without texts are skipped, so shown_ turns an option's position back into a language
 * index: Chosen goes through it, while saveme takes the language index itself.
 */
#include "game/frontend/LanguageChooser.h"

#include <algorithm>
#include <string>

#include "engine/text/Localization.h"
#include "game/localization/LanguageChoice.h"

void LanguageChooser::Awake() {
  const auto& languages = engine::Localization::Languages();
  std::vector<std::string> names;
  for (size_t i = 0; i < languages.size(); ++i) {
    if (!engine::Localization::HasLanguage(languages[i])) continue;
    shown_.push_back(static_cast<int>(i));
    names.push_back(languages[i]);
  }
  savemylanguage = LanguageChoice::CurrentIndex();
  engine::Dropdown* list = dropdown.Get();
  if (!list) return;
  list->SetOptions(std::move(names));
  const auto shown = std::find(shown_.begin(), shown_.end(), savemylanguage);
  // With shown_ holding 0, 2, 5 and language 2 in force, option 1 is shown; an unlisted language
  // shows option 0.
  list->SetValueWithoutNotify(shown == shown_.end() ? 0 : static_cast<int>(shown - shown_.begin()));
  list->onValueChanged.AddListener(engine::Delegate<void(int)>::Bind<&LanguageChooser::Chosen>(this));
}

void LanguageChooser::Chosen(int option) {
  if (option >= 0 && option < static_cast<int>(shown_.size())) saveme(shown_[static_cast<size_t>(option)]);
}

void LanguageChooser::saveme(int i) {
  if (LanguageChoice::Choose(i)) savemylanguage = i;
}

/*
 * Keeps the current language and a stored list index in step. Choose switches and then stores;
 * ApplySaved reads the index back and switches without storing. Both pass the index through InList
 * before using it on the list. The store holds a position, not a name, so reordering the list
 * would change what a saved number means.
 */
#include "game/localization/LanguageChoice.h"

#include <algorithm>
#include <string>

#include "engine/core/Report.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Localization.h"

namespace LanguageChoice {

namespace {

bool InList(int index) { return index >= 0 && index < static_cast<int>(engine::Localization::Languages().size()); }

}  // namespace

void ApplySaved() {
  if (!engine::PlayerPrefs::HasKey(kSavedLanguageKey)) return;
  const int index = engine::PlayerPrefs::GetInt(kSavedLanguageKey);
  if (!InList(index)) {
    return engine::Report("language")
        .Error("the stored language number {} is not in the list; it stays {}", index,
               engine::Localization::CurrentLanguage());
  }
  engine::Localization::SetCurrentLanguage(engine::Localization::Languages()[static_cast<size_t>(index)]);
}

bool Choose(int index) {
  if (!InList(index)) return engine::Report("language").Fail(false, "there is no language number {}", index);
  // Switching comes before storing, so a language refused here leaves the earlier stored number in
  // place.
  if (!engine::Localization::SetCurrentLanguage(engine::Localization::Languages()[static_cast<size_t>(index)]))
    return false;
  engine::PlayerPrefs::SetInt(kSavedLanguageKey, index);
  return true;
}

std::optional<int> IndexOf(std::string_view language) {
  const auto& languages = engine::Localization::Languages();
  const auto found = std::ranges::find(languages, language);
  if (found == languages.end()) return std::nullopt;
  return static_cast<int>(found - languages.begin());
}

// A current language missing from the list also gives 0, so callers cannot tell that case from the
// first entry.
int CurrentIndex() { return IndexOf(engine::Localization::CurrentLanguage()).value_or(0); }

}  // namespace LanguageChoice

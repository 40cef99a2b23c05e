#pragma once
// The player's language, kept in the preference store under "Savelanguage" as its number in the
// localisation runtime's list (0 English, 1 Arabic, ...), so it holds from the first screen of the
// next run.
#include <optional>
#include <string_view>

namespace LanguageChoice {

inline constexpr std::string_view kSavedLanguageKey = "Savelanguage";

// Switches to the stored language. A number out of the list, or a language with no table, is
// logged and the current language stays.
void ApplySaved();
// Switches to language `index` and stores it; false, logged and nothing stored for an index with
// no table.
bool Choose(int index);
// By name, for the command line; nothing for a name not in the list.
std::optional<int> IndexOf(std::string_view language);
// The current language's number in the list.
int CurrentIndex();

}  // namespace LanguageChoice

#pragma once
// The localisation runtime: translation tables per language, the current language, and the
// fallback to English (then to the term's own name) when a language lacks a term, said once per
// language and term.
// Tables are JSON files under content/localization/, one per language: {"language": "English",
// "terms": {"TERM": "text", ...}}. Texts may carry parameters written "{[name]}".
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

class Localization {
 public:
  // Reads every language file in the folder; a broken file is logged and left out.
  static void Load(const std::filesystem::path& folder);
  static void Clear();

  // Languages in the order the options' buttons index them, whether or not a table exists.
  static const std::vector<std::string>& Languages();
  static const std::string& CurrentLanguage();
  // False (and logged) for a language with no table; the current language stays.
  static bool SetCurrentLanguage(std::string_view language);
  static bool HasLanguage(std::string_view language);
  // Bumps on every language change, so cached texts know to refresh.
  static int Revision();

  // Called after every change of the current language, in the order added; a listener bound to a
  // freed object is dropped, never called. Adding the same delegate twice keeps one.
  using Listener = Delegate<void()>;
  static void AddChangeListener(Listener listener);
  static void RemoveChangeListener(const Listener& listener);

  static std::string GetTranslation(std::string_view term);
  // True when the current language or English has the term.
  static bool HasTranslation(std::string_view term);
  static std::string ApplyParameters(std::string text, const std::map<std::string, std::string, std::less<>>& values);
};

}  // namespace engine

/*
 * Holds the translation tables and the current language in one process-wide state behind static
 * methods. Load fills the tables from JSON files, SetCurrentLanguage switches between them and
 * notifies listeners, and GetTranslation looks a term up in the current language, then in English.
 * Load has to come before SetCurrentLanguage, which refuses a language without a table. The state
 * has no lock, so callers must not change it from one thread while another uses it.
 */
#include "engine/text/Localization.h"

#include "engine/core/Report.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/FileLimit.h"

namespace engine {

namespace {

constexpr std::string_view kFallbackLanguage = "English";

struct Tables {
  // The transparent std::less<> lets both levels be searched with a string_view without building a
  // std::string.
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> byLanguage;
  std::string current{kFallbackLanguage};
  int revision = 0;
  std::vector<Localization::Listener> listeners;
};

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
Tables& State() {
  static Tables tables;
  return tables;
}

void LoadFile(const std::filesystem::path& file) {
  std::string error;
  const auto text = ReadFileWithin(file, {"a localisation file", 16 * kMebibyte}, error);
  if (!text) {
    spdlog::error("localisation file '{}' {}; it is left out", file.string(), error);
    return;
  }
  // Parsing with exceptions off reports bad JSON as a discarded value, which the next test catches
  // together with a wrong shape.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("language") || !doc["language"].is_string() ||
      !doc.contains("terms") || !doc["terms"].is_object()) {
    return Report().Error("localisation file '{}' is not a language table; it is left out", file.string());
  }
  // Files naming the same language share one table: terms add up, and a term read later replaces
  // the earlier text.
  auto& table = State().byLanguage[doc["language"].get<std::string>()];
  for (auto& [term, text] : doc["terms"].items()) {
    // Only the faulty term is skipped; the rest of the file still loads.
    if (text.is_string()) {
      table[term] = text.get<std::string>();
    } else {
      Report().Error("localisation file '{}': term '{}' is not a text", file.string(), term);
    }
  }
}

}  // namespace

void Localization::Load(const std::filesystem::path& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") LoadFile(entry.path());
  if (ec) Report().Error("cannot read the localisation folder '{}': {}", folder.string(), ec.message());
  if (!HasLanguage(kFallbackLanguage)) Report().Error("no English table: every text shows its term's name");
}

void Localization::Clear() {
  // Listeners are carried over the reset, so objects that registered once still hear of changes
  // after a reload.
  auto listeners = std::move(State().listeners);
  State() = Tables{};
  State().listeners = std::move(listeners);
}

const std::vector<std::string>& Localization::Languages() {
  // Callers index this list by position, so reordering it or inserting a name changes which
  // language a button selects.
  static const std::vector<std::string> languages{
      "English", "Arabic",   "German",     "Spanish", "French", "Indonesian", "Swedish", "Portuguese",
      "Russian", "Ukrainian", "Japanese", "Vietnamese", "Turkish", "Thai",  "Korean",  "Chinese Traditional"};
  return languages;
}

const std::string& Localization::CurrentLanguage() { return State().current; }

bool Localization::HasLanguage(std::string_view language) { return State().byLanguage.contains(language); }

bool Localization::SetCurrentLanguage(std::string_view language) {
  if (!HasLanguage(language)) {
    return Report().Fail(false, "there is no '{}' translation; the language stays {}", language, State().current);
  }
  // Choosing the current language again succeeds without a new revision or any listener call.
  if (State().current == language) return true;
  State().current = std::string(language);
  // Raised before the listeners run, so one that compares revisions already sees the new value.
  ++State().revision;
  std::erase_if(State().listeners, [](const Listener& listener) { return !listener.IsAlive(); });
  // A copy: a listener may add or remove listeners while it runs.
  const auto listeners = State().listeners;
  // Tested again for each call, because an earlier listener may have freed the object behind a
  // later one. Working on the copy also means that a listener added during the round waits for the
  // next change, and one removed during it is still called.
  for (const Listener& listener : listeners)
    if (listener.IsAlive()) listener();
  return true;
}

int Localization::Revision() { return State().revision; }

void Localization::AddChangeListener(Listener listener) {
  auto& listeners = State().listeners;
  if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(std::move(listener));
}

void Localization::RemoveChangeListener(const Listener& listener) { std::erase(State().listeners, listener); }

namespace {
// The pointer leads into the table itself, so it must not be kept across Load or Clear.
const std::string* FindIn(std::string_view language, std::string_view term) {
  const Tables& s = State();
  auto table = s.byLanguage.find(language);
  if (table == s.byLanguage.end()) return nullptr;
  auto text = table->second.find(term);
  return text == table->second.end() ? nullptr : &text->second;
}

// The same lookup order as GetTranslation but without warnings, so HasTranslation can probe for a
// term quietly.
const std::string* FindText(std::string_view term) {
  if (const std::string* text = FindIn(State().current, term)) return text;
  return FindIn(kFallbackLanguage, term);
}
}  // namespace

std::string Localization::GetTranslation(std::string_view term) {
  const std::string& language = State().current;
  if (const std::string* text = FindIn(language, term)) return *text;
  if (const std::string* text = FindIn(kFallbackLanguage, term)) {
    Report().Once().Warning("the {} table has no text for the term '{}'; it is shown in English", language, term);
    return *text;
  }
  Report().Once().Warning("no text for the term '{}'", term);
  // An unknown term comes back as its own name, so the caller gets a visible text, not an error.
  return std::string(term);
}

bool Localization::HasTranslation(std::string_view term) { return FindText(term) != nullptr; }

std::string Localization::ApplyParameters(std::string text,
                                          const std::map<std::string, std::string, std::less<>>& values) {
  for (const auto& [name, value] : values) {
    const std::string token = "{[" + name + "]}";
    // With n = 5, "{[n]} coins" becomes "5 coins". The search resumes after the inserted value, so
    // a value that contains its own token cannot loop forever. Names are handled in map order, so
    // a token for a later name inside an inserted value is still replaced.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
      text.replace(at, token.size(), value);
  }
  return text;
}

}  // namespace engine

/*
 * Keeps typed preferences in a sorted map and mirrors it to a versioned JSON file when the store
 * has one. Construction takes over the file's values whole or not at all. The setters go through
 * Set, which skips a value that is already there, updates the map, saves and then tells the
 * observer; deletions follow the same order. A write that fails leaves the new values in memory,
 * and the next change tries to write the whole map again.
 */
#include "engine/storage/PreferenceStore.h"

#include <spdlog/spdlog.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/StorageFault.h"
#include "engine/storage/StoreCommit.h"

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr int kFormatVersion = 1;
// A player's preferences are a few kilobytes.
constexpr FileLimit kPreferenceLimit{"a preference file", 4 * kMebibyte};

std::string FloatText(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  std::array<char, 32> buffer{};
  // Shortest text that reads back to the same float.
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // 0.1f gives "0.1" here, where formatting it as a double would show the digits of its rounding
  // error.
  return ec == std::errc{} ? std::string(buffer.data(), end) : std::to_string(value);
}

std::string ValueText(const PreferenceStore::Value& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return FloatText(*f);
  return std::get<std::string>(value);
}

// JSON has no NaN or infinity, so those are written as text.
Json FloatToJson(float value) {
  // Every finite float has an exact double, so the cast back in FloatFromJson restores the same
  // value: 0.1f is written as 0.10000000149011612 and loads as 0.1f.
  if (std::isfinite(value)) return static_cast<double>(value);
  return FloatText(value);
}

std::optional<float> FloatFromJson(const Json& json) {
  // Whole numbers are accepted too, so an entry edited from 3.0 to 3 still loads as a float.
  if (json.is_number()) return static_cast<float>(json.get<double>());
  if (!json.is_string()) return std::nullopt;
  const auto& text = json.get_ref<const std::string&>();
  if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
  if (text == "inf") return std::numeric_limits<float>::infinity();
  if (text == "-inf") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

std::optional<int> IntFromJson(const Json& json) {
  // The parser keeps non-negative integers as unsigned, and is_number_integer is also true for
  // those, so they have to be handled first. 2147483647 passes, while 2147483648 is refused
  // instead of wrapping to a negative int.
  if (json.is_number_unsigned()) {
    auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(value);
  }
  // Only negative integers get past this line. A number written as 1.0 is a float to the parser
  // and is refused.
  if (!json.is_number_integer()) return std::nullopt;
  auto value = json.get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(value);
}

std::optional<PreferenceStore::Value> EntryFromJson(const Json& entry) {
  // An entry names its type, as in {"int": 5}, because a JSON number alone would not tell a float
  // from an integer for certain. The size check also guarantees that begin() below points at a
  // real member.
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  auto only = entry.begin();
  const std::string& type = only.key();
  const Json& value = only.value();
  if (type == "int") {
    if (auto i = IntFromJson(value)) return *i;
  } else if (type == "float") {
    if (auto f = FloatFromJson(value)) return *f;
  } else if (type == "string" && value.is_string()) {
    return value.get<std::string>();
  }
  return std::nullopt;
}

Json EntryToJson(const PreferenceStore::Value& value) {
  if (const int* i = std::get_if<int>(&value)) return {{"int", *i}};
  if (const float* f = std::get_if<float>(&value)) return {{"float", FloatToJson(*f)}};
  return {{"string", std::get<std::string>(value)}};
}

// Floats compare by bits, so -0 replaces 0 and a NaN set twice is one change.
bool SameValue(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
  const float* fa = std::get_if<float>(&a);
  const float* fb = std::get_if<float>(&b);
  if (fa && fb) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
  // Variants of different types are never equal, so setting int 1 over float 1.0 counts as a
  // change.
  return a == b;
}

using ValueMap = std::map<std::string, PreferenceStore::Value, std::less<>>;

// Returns the reason when the document is not a preference file we can read.
std::optional<std::string> ParseDocument(const std::string& text, ValueMap& out) {
  // With exceptions off, bad input comes back as a discarded value that the next line turns into a
  // reason.
  Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return "not valid JSON";
  if (!document.is_object()) return "not a JSON object";
  auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer()) return "no format version";
  if (version->get<std::int64_t>() != kFormatVersion)
    return "unknown format version " + std::to_string(version->get<std::int64_t>());
  auto values = document.find("values");
  if (values == document.end() || !values->is_object()) return "no values object";
  for (const auto& [key, entry] : values->items()) {
    auto value = EntryFromJson(entry);
    // One bad entry refuses the whole document. `out` may already hold the entries before it, so
    // the caller must pass a map it can throw away.
    if (!value) return "bad entry for key '" + key + "'";
    out.emplace(key, std::move(*value));
  }
  return std::nullopt;
}

std::string Serialize(const ValueMap& values) {
  // Starting from an explicit object makes an empty map come out as {}. A default Json would be
  // written as null, and ParseDocument would refuse that on the next load.
  Json entries = Json::object();
  for (const auto& [key, value] : values) entries[key] = EntryToJson(value);
  Json document = {{"version", kFormatVersion}, {"values", std::move(entries)}};
  // Invalid UTF-8 would make dump throw; the store never throws, so it is replaced.
  return document.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

PreferenceStore PreferenceStore::InMemory() { return PreferenceStore(); }

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void PreferenceStore::Load() {
  std::error_code ec;
  // A temporary left by a killed write is incomplete; the last renamed file wins.
  RemoveLeftoverTemporaries(*file_);

  // Only a clear "no such file" counts as a first start. If the check itself fails, the read below
  // runs and supplies the reason.
  if (!std::filesystem::exists(*file_, ec) && !ec) return;

  std::string reason;
  if (auto text = ReadFileWithin(*file_, kPreferenceLimit, reason)) {
    // Parsed into a map of its own, so a document that fails halfway leaves values_ empty.
    ValueMap loaded;
    auto error = ParseDocument(*text, loaded);
    if (!error) {
      values_ = std::move(loaded);
      return;
    }
    reason = *error;
  }

  std::string moveError;
  auto aside = MoveAside(*file_, moveError);
  if (!aside) {
    // Saving now would overwrite the only copy of the player's data.
    ReportStorageFault(
        {"preferences", "damaged", *file_, reason + ", and " + moveError, "keeping preferences in memory only"});
    // Without a path, Save returns before it writes, and File() shows the store as one in memory.
    file_.reset();
    return;
  }
  // file_ is still set here, so the next change creates a new file under the old name.
  ReportStorageFault(
      {"preferences", "damaged", *file_, reason, "kept it as " + aside->string() + " and started with defaults"});
}

bool PreferenceStore::Save() {
  if (!file_) return true;
  // No error means written, or only held while a StoreCommit is open. A failure when that commit
  // ends is reported there and does not reach this function.
  auto error = WriteStoreFile(*file_, Serialize(values_));
  if (error) {
    if (!saveFailing_) ReportStorageFault({"preferences", "unwritable", *file_, *error, "values kept in memory"});
    saveFailing_ = true;
    return false;
  }
  // The flag is still set from an earlier failure, so the recovery is logged once, at the first
  // write that succeeds.
  if (saveFailing_) spdlog::info("preferences: saving works again ({})", file_->string());
  saveFailing_ = false;
  return true;
}

void PreferenceStore::Changed(std::string_view key, const std::string& valueAsText) {
  if (observer_) observer_(key, valueAsText);
}

void PreferenceStore::Set(std::string_view key, Value value) {
  auto it = values_.find(key);
  // Setting the same value again costs no disk write and does not call the observer.
  if (it != values_.end() && SameValue(it->second, value)) return;
  // The text must be made before the value is moved into the map.
  std::string text = ValueText(value);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  Save();
  // Comes last so that the observer finds the map already updated. It is called even when the save
  // failed, since the value has changed in memory.
  Changed(key, text);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  // get_if gives null for another type, so a key that holds float 2.0 returns the default here and
  // is not converted.
  const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // A key that is not there changes nothing, so there is no write and no call to the observer.
  if (it == values_.end()) return;
  values_.erase(it);
  Save();
  Changed(key, "");
}

void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  // The removed entries move to a local map, which keeps their names alive for the observer calls.
  // An observer that sets a key again therefore changes values_ and not the map being walked.
  ValueMap removed = std::move(values_);
  // A moved-from map is valid but may hold anything, so it is cleared before Save writes it.
  values_.clear();
  Save();
  for (const auto& [key, value] : removed) Changed(key, "");
}

void PreferenceStore::SetChangeObserver(ChangeObserver observer) {
  observer_ = std::move(observer);
}

}  // namespace engine

#pragma once
// Reading hand-written data files (animators, materials, shaders) with nlohmann::json: the file
// is parsed once, and every look-up checks the kind of value it finds. A value of the wrong kind
// is logged, naming the file, the place and the key, and read as absent, so the caller's default
// applies and a typo never stops the game.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FileLimit.h"
#include "engine/core/Report.h"

namespace engine {

// The parsed text, or nothing after logging why not; `what` names the source.
inline std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string_view what) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // the library's only way to say where
    std::string_view message = e.what();
    if (auto bracket = message.find("] "); message.starts_with("[json.exception") && bracket != message.npos)
      message.remove_prefix(bracket + 2);
    return Report(what).Fail(std::nullopt, "not valid JSON: {}", message);
  }
}

inline std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
  std::string error;
  const auto text = ReadFileWithin(file, {"a data file", 16 * kMebibyte}, error);
  if (!text) return Report(file.string()).Fail(std::nullopt, "{}", error);
  return ParseJsonText(*text, file.string());
}

// Typed look-ups in one JSON object; `where` starts every message ("Door.json: state 'Open'").
class JsonFields {
 public:
  JsonFields(const nlohmann::json& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) Report(where_).Error("should be an object, not {}", object_.type_name());
  }

  const std::string& Where() const { return where_; }
  // The value of any kind; null when absent.
  const nlohmann::json* Raw(std::string_view key) const { return Find(key); }

  std::optional<float> Number(std::string_view key) const {
    return Typed<float>(key, "a number", [](const nlohmann::json& v) { return v.is_number(); });
  }
  std::optional<int> Integer(std::string_view key) const {
    return Typed<int>(key, "a whole number", [](const nlohmann::json& v) { return v.is_number_integer(); });
  }
  std::optional<bool> Bool(std::string_view key) const {
    return Typed<bool>(key, "true or false", [](const nlohmann::json& v) { return v.is_boolean(); });
  }
  std::optional<std::string> String(std::string_view key) const {
    return Typed<std::string>(key, "a string", [](const nlohmann::json& v) { return v.is_string(); });
  }
  const nlohmann::json* Array(std::string_view key) const { return Kind(key, "an array", &nlohmann::json::is_array); }
  const nlohmann::json* Object(std::string_view key) const {
    return Kind(key, "an object", &nlohmann::json::is_object);
  }
  // An array of exactly `count` numbers.
  std::optional<std::vector<float>> Numbers(std::string_view key, size_t count) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    auto numbers = NumbersOf(*v, count);
    if (!numbers) Report(where_).Error("'{}' should be an array of {} numbers", key, count);
    return numbers;
  }

  // Logs every key that is not one of `known`: a misspelt key would otherwise pass unseen.
  void WarnUnknownKeys(std::initializer_list<std::string_view> known) const {
    if (!object_.is_object()) return;
    for (const auto& item : object_.items()) {
      bool found = false;
      for (std::string_view k : known) found = found || item.key() == k;
      if (!found) Report(where_).Warning("unknown key '{}' is ignored", item.key());
    }
  }

  static std::optional<std::vector<float>> NumbersOf(const nlohmann::json& v, size_t count) {
    if (!v.is_array() || v.size() != count) return std::nullopt;
    std::vector<float> out;
    for (const auto& item : v) {
      if (!item.is_number()) return std::nullopt;
      out.push_back(item.get<float>());
    }
    return out;
  }

 private:
  const nlohmann::json* Find(std::string_view key) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  const nlohmann::json* Kind(std::string_view key, std::string_view what, bool (nlohmann::json::*test)() const) const {
    const nlohmann::json* v = Find(key);
    if (v && !(v->*test)()) return Report(where_).Fail(nullptr, "'{}' should be {}, not {}", key, what, v->type_name());
    return v;
  }
  template <class T, class Test>
  std::optional<T> Typed(std::string_view key, std::string_view what, Test test) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    if (!test(*v)) return Report(where_).Fail(std::nullopt, "'{}' should be {}, not {}", key, what, v->type_name());
    return v->get<T>();
  }

  const nlohmann::json& object_;
  std::string where_;
};

}  // namespace engine

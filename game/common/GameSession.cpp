/*
 * Sets session fields from text, keeps two preferences cached and puts the whole session back to
 * its start-up values. SetField finds the field by name in a table generated from the session's
 * field list, checks the number against its range, and only then calls the setter, which parses by
 * the field's type and assigns on success. The two preference flags go another way: they are read
 * from PlayerPrefz on first use and written through to it. Reset empties those caches too, so the
 * next read goes back to the preferences.
 */
#include "game/common/GameSession.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/core/Echo.h"
#include "game/common/PlayerPrefz.h"

namespace {

constexpr std::string_view kDynamicJoystickKey = "dynamicJoystickEnabled";
constexpr std::string_view kTutorialFinishedKey = "TUTORIAL_FINISHED";

template <class T>
struct IsOptional : std::false_type {};
// Lets Parse recognise a nullable field, whatever it holds, and handle its empty text first.
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character that does not fit, so "12abc" gives 12 with ptr short
  // of the end; the second test refuses it. A number too large for T fails through ec.
  return ec == std::errc{} && ptr == end;
}

// Parses `text` as a T into `out`; on failure says what was expected, in `error`.
template <class T>
bool Parse(std::string_view text, T& out, std::string& error) {
  if constexpr (IsOptional<T>::value) {
    if (text.empty()) {
      out.reset();
      return true;
    }
    // Parses as the contained type by calling Parse again, so a nullable number or bool follows
    // the same rules as a plain one.
    typename T::value_type value{};
    if (!Parse(text, value, error)) return false;
    out = value;
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = text;
    // A string takes any text, the empty one included, which is why this branch stands before the
    // test for empty text.
    return true;
  } else if (text.empty()) {
    error = "needs a value";
    return false;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (text == "true" || text == "1") {
      out = true;
    } else if (text == "false" || text == "0") {
      out = false;
    } else {
      error = fmt::format("'{}' is not true, false, 1 or 0", engine::Echo(text));
      return false;
    }
    return true;
  } else if constexpr (std::is_same_v<T, int>) {
    if (ParseNumber(text, out)) return true;
    error = fmt::format("'{}' is not a whole number", engine::Echo(text));
    return false;
  } else if constexpr (std::is_same_v<T, float>) {
    float value = 0.f;
    // from_chars also accepts "inf" and "nan", which are no use as a setting.
    if (ParseNumber(text, value) && std::isfinite(value)) {
      out = value;
      return true;
    }
    error = fmt::format("'{}' is not a number", engine::Echo(text));
    return false;
  } else {
    // Fails the build when a field of an unsupported type joins the session list, because each
    // field instantiates Parse through Assign.
    static_assert(GameEnum<T>, "a session field of a type SetField cannot parse");
    if (auto member = EnumFromName<T>(text)) {
      out = *member;
      return true;
    }
    error = fmt::format("'{}' is not one of {}", engine::Echo(text), fmt::join(NamesOf(T{}), ", "));
    return false;
  }
}

// Parses into a copy first, so that a bad value leaves the field as it was.
template <auto& Field>
bool Assign(std::string_view text, std::string& error) {
  auto value = Field;
  if (!Parse(text, value, error)) return false;
  Field = std::move(value);
  return true;
}

struct FieldSetter {
  std::string_view name;
  bool (*set)(std::string_view text, std::string& error) = nullptr;
};

// The static member itself is the template argument, so a plain function pointer is enough to
// carry both the field's type and its place.
#define HORROR_GAME_SESSION_SETTER(type, name, initial) FieldSetter{#name, &Assign<GameSession::name>},
constexpr auto kFields = std::to_array<FieldSetter>({HORROR_GAME_SESSION_FIELDS(HORROR_GAME_SESSION_SETTER)});
#undef HORROR_GAME_SESSION_SETTER

// Numbers that feed payments, timings and volumes: past these they are a mistake or an attack
// (a Halloween multiplier of 357913941 would overflow the coins of a win).
struct FieldRange {
  std::string_view name;
  double min = 0;
  double max = 0;
};
// Rows are matched to fields by text and both limits are allowed. A field without a row has no
// range check, so a renamed field needs its row renamed as well.
constexpr std::array<FieldRange, 11> kRanges{{
    {"bagsCollected", 0, 10000},
    {"halloweenMultiplier", 1, 100},
    {"tovisCollected", 0, 10000},
    {"playCounter", 0, 1e9},
    {"lastWinDay", 0, 99999999},  // a date code, 2026101 for day 101 of 2026
    {"musicVolume", 0, 1},
    {"newsound", 0, 1},
    {"sensitivity", 0, 100},
    {"brightness", -10, 10},
    {"gameDuration", 0, 1e6},
    {"giftedCoins", 0, 1e6},
}};

// Why a number is refused for `field`; nothing when it is in range or not a number (the field's
// own parser says what is wrong then).
std::optional<std::string> OutOfRange(std::string_view field, std::string_view text) {
  const auto range = std::find_if(kRanges.begin(), kRanges.end(), [&](const FieldRange& r) { return r.name == field; });
  // Reading as double lets one table serve whole and fractional fields. For halloweenMultiplier,
  // "101" is refused here as outside 1 to 100, while "2.5" passes and is then refused by the int
  // parser.
  double value = 0;
  if (range == kRanges.end() || !ParseNumber(text, value) || !std::isfinite(value) ||
      (value >= range->min && value <= range->max))
    return std::nullopt;
  return fmt::format("{} is outside {} to {}", engine::Echo(text), range->min, range->max);
}

bool CachedBool(std::optional<bool>& cache, std::string_view key) {
  // An empty cache means "not read yet". After the first read, a change made directly in
  // PlayerPrefz is not seen until the cache is reset.
  if (!cache) cache = PlayerPrefz::GetBool(key, false);
  return *cache;
}

void StoreBool(std::optional<bool>& cache, std::string_view key, bool value) {
  PlayerPrefz::SetBool(key, value);
  cache = value;
}

}  // namespace

bool GameSession::DynamicJoystickEnabled() { return CachedBool(dynamicJoystickEnabled_, kDynamicJoystickKey); }
void GameSession::DynamicJoystickEnabled(bool enabled) {
  StoreBool(dynamicJoystickEnabled_, kDynamicJoystickKey, enabled);
}
bool GameSession::TutorialFinished() { return CachedBool(tutorialFinished_, kTutorialFinishedKey); }
void GameSession::TutorialFinished(bool finished) { StoreBool(tutorialFinished_, kTutorialFinishedKey, finished); }

bool GameSession::SetField(std::string_view field, std::string_view value, std::string& error) {
  for (const FieldSetter& setter : kFields) {
    if (setter.name != field) continue;
    std::string why;
    // The range test comes before the setter, since the setter would already have stored the
    // value.
    if (auto outside = OutOfRange(field, value)) {
      why = *outside;
    } else if (setter.set(value, why)) {
      return true;
    }
    // Reached by both a range and a parse failure; `error` is written only when the call fails.
    error = fmt::format("session field '{}': {}", engine::Echo(field), why);
    return false;
  }
  error = fmt::format("there is no session field '{}'", engine::Echo(field));
  return false;
}

// Runs from ResetGameState. The assignments come from the same list as the declarations, so a new
// field is reset without a change here; a new cache outside the list needs its own line.
void GameSession::ResetState() {
#define HORROR_GAME_SESSION_RESET(type, name, initial) name = initial;
  HORROR_GAME_SESSION_FIELDS(HORROR_GAME_SESSION_RESET)
#undef HORROR_GAME_SESSION_RESET
  dynamicJoystickEnabled_.reset();
  tutorialFinished_.reset();
}

/*
 * Converts between key codes and names through the generated table, where a code's number is its
 * index; a code past the end reads as "None".
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // tolower is undefined for negative values other than EOF, which a plain char can hold.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}
}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  const auto index = static_cast<size_t>(key);
  return index < kKeyCodeCount ? EnumNames<KeyCode>::names[index] : "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (size_t i = 1; i < kKeyCodeCount; ++i)  // "None" names no key
    if (SameIgnoringCase(name, EnumNames<KeyCode>::names[i])) return static_cast<KeyCode>(i);
  return std::nullopt;
}

}  // namespace engine

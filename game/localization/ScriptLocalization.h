#pragma once
// The texts that code puts on screen, one property per localisation term, in the current language.
#include <span>
#include <string>
#include <string_view>

#include "game/localization/ScriptLocalizationTerms.h"

class ScriptLocalization {
 public:
#define SCRIPT_LOCALIZATION_PROPERTY(property, term) static std::string property();
  SCRIPT_LOCALIZATION_TERMS(SCRIPT_LOCALIZATION_PROPERTY)
#undef SCRIPT_LOCALIZATION_PROPERTY

  static std::string Get(std::string_view term);
  // Every term name, in declaration order.
  static std::span<const std::string_view> Terms();
};

/*
 * Generates a getter for each entry of SCRIPT_LOCALIZATION_TERMS by expanding that list with
 * different macros, here into bodies and names, in the header into declarations, so the three stay
 * in step.
 */
#include "game/localization/ScriptLocalization.h"

#include <array>

#include "engine/text/Localization.h"

std::string ScriptLocalization::Get(std::string_view term) { return engine::Localization::GetTranslation(term); }

#define SCRIPT_LOCALIZATION_PROPERTY(property, term) \
  std::string ScriptLocalization::property() { return Get(term); }
SCRIPT_LOCALIZATION_TERMS(SCRIPT_LOCALIZATION_PROPERTY)
#undef SCRIPT_LOCALIZATION_PROPERTY

std::span<const std::string_view> ScriptLocalization::Terms() {
#define SCRIPT_LOCALIZATION_NAME(property, term) std::string_view(term),
  // Static because the returned span only points at the array; its size is deduced from the list.
  static constexpr std::array kTerms{SCRIPT_LOCALIZATION_TERMS(SCRIPT_LOCALIZATION_NAME)};
#undef SCRIPT_LOCALIZATION_NAME
  return kTerms;
}

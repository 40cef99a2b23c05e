/*
 * Joins a fixed table of versions into one text and puts it in a label at start. Table order is
 * screen order. Only the first string of an entry is shown as it stands; the second is a
 * localisation term to look up.
 */
#include "game/frontend/WhatsNewLog.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/localization/ScriptLocalization.h"

namespace {

// Heading, and the term of its notes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kVersions{{
    {"5.6.0", "5.6.0"},
    {"5.5.42", "5.5.42"},
    {"5.5.28", "5.5.28"},
    {"5.5.0", "5.5.0"},
    {"5.4.1", "5.4.1"},
    {"5.3.40", "5.4.0"},
    {"5.3.17", "5.3.17"},
    {"5.3.13", "5.3.13"},
    {"5.3.12", "5.3.12"},
    {"5.3", "5.3"},
    {"5.2.49", "5.2.49"},
    {"5.2.48", "5.2.48"},
}};

}  // namespace

std::string WhatsNewLog::ChangeLog() {
  std::string log;
  for (const auto& [heading, term] : kVersions) {
    // The log is empty only on the first pass, since each entry adds at least its own newline, so
    // the blank line falls between entries and not above the first.
    if (!log.empty()) log += "\n\n";
    log += std::string(heading) + "\n" + ScriptLocalization::Get(term);
  }
  return log;
}

void WhatsNewLog::Start() {
  if (!text) text = GetGameObject().GetComponent<engine::Text>();
  if (engine::Text* label = text.Get()) label->SetText(ChangeLog());
}

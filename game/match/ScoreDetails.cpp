/*
 * Composes the summary text once, in Start, from GameSession's static state, while Update keeps
 * the separate map label in step with GameSession::level2. Start also moves that map label to the
 * right by the measured width of the localized lead, so that the two labels read as one line.
 */
#include "game/match/ScoreDetails.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "game/common/GameSession.h"
#include "game/localization/ScriptLocalization.h"

namespace {

std::string ModeTerm(Mode mode) {
  switch (mode) {
    case Mode::STANDARD: return ScriptLocalization::Standard();
    case Mode::ENDLESS: return ScriptLocalization::Endless();
    case Mode::HALLOWEEN: return ScriptLocalization::trickOrTreat();
    case Mode::PIXEL: return ScriptLocalization::PixelMode();
  }
  // A mode outside the four cases gives an empty string, and the mode line then ends after its
  // colon.
  return {};
}

std::string DifficultyTerm(Difficulty difficulty) {
  static constexpr std::array<std::string_view, 5> kTerms = {"DifficultyCasual", "DifficultyEasy", "DifficultyNormal",
                                                            "DifficultyHard", "DifficultyNightmare"};
  // The enum's value is the index, so the order of Difficulty and of this table must match, and a
  // sixth difficulty needs a sixth entry.
  return ScriptLocalization::Get(kTerms[static_cast<size_t>(difficulty)]);
}

}  // namespace

std::optional<std::string_view> ScoreDetails::DisplayName(Level2 level) {
  switch (level) {
    case Level2::Mansion: return "Mansion";
    case Level2::Hospital: return "Hospital v1";
    case Level2::HOSPITALv2: return "Hospital v2";
    case Level2::FOREST: return "Graveyard";
    case Level2::Factory: return "Castle Snow";
    case Level2::Schoolv2: return "School";
    case Level2::MonsterHospital: return "Monster Hospital";
    case Level2::MonsterCastle: return "Monster Castle";
    case Level2::DesertedForest: return "Deserted Forest";
    case Level2::OldVillage: return "Old Village";
    case Level2::SkullsVillage: return "Skulls Village";
    case Level2::TheNewHospital: return "The New Hospital";
    case Level2::MilitaryDistrict: return "Military District";
    case Level2::oldcity: return "Old City";
    case Level2::garge: return "Parking";
    case Level2::Map1: return "Supermarket";
    case Level2::Map2: return "Hospital (Dr. Blood)";
    case Level2::Map3: return "Space Base";
    case Level2::Map4: return "The Maid house";
    case Level2::Map5: return "Seaside";
    case Level2::Map6: return "Cave";
    case Level2::Map7:
    case Level2::Map8:
    case Level2::Map9:
    // A space is a name like any other: Update writes it over the label's text, whereas nullopt
    // would leave that text standing.
    case Level2::Map10: return " ";
    default: return std::nullopt;  // Metro, School, Prison, OpenW
  }
}

void ScoreDetails::Awake() {
  if (!text.Get()) text = GetGameObject().GetComponent<engine::Text>();
}

void ScoreDetails::Start() {
  engine::Text* label = text.Get();
  if (!label) return;
  std::string details =
      ScriptLocalization::Location() + ":\n" + ScriptLocalization::Mode() + ": " + ModeTerm(GameSession::mode);
  // ENDLESS and HALLOWEEN get no difficulty line.
  if (GameSession::mode == Mode::STANDARD || GameSession::mode == Mode::PIXEL)
    details += "\n" + ScriptLocalization::DifficultyLevel() + ": " + DifficultyTerm(GameSession::difficulty);
  if (GameSession::enemy == Enemy::Double) details += "\n" + ScriptLocalization::DoubleEnemyModeName();
  label->SetText(std::move(details));
  PlaceLocation(*label);
}

void ScoreDetails::PlaceLocation(const engine::Text& details) {
  engine::Text* name = location.Get();
  auto* rect = name ? name->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // The space after the colon is measured too and makes the gap before the name: a lead 90 units
  // wide puts the name at x = 90.
  const std::string lead = ScriptLocalization::Location() + ": ";
  rect->SetAnchoredPosition({engine::GetTextMeasurer().Width(lead, details.Font(), details.FontSize()), 0.f});
}

void ScoreDetails::Update() {
  engine::Text* label = location.Get();
  if (!label) return;
  // The comparison keeps the label from being set again on every frame with the same name.
  if (auto name = DisplayName(GameSession::level2); name && label->GetText() != *name) label->SetText(std::string(*name));
}

/*
 * Picks one tip when the component starts, from two values held in the session, and writes it to
 * the label. ChooseTip tests its cases in order and the first match wins; only the last case draws
 * at random.
 */
#include "game/frontend/TipsManager.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "game/common/GameSession.h"
#include "game/localization/ScriptLocalization.h"

namespace {

// For a player who found some bags and has seen through the monster's eyes.
std::string SeasonedTip() {
  // Holds functions, not texts, so only the drawn tip is looked up, in the language current at
  // that moment.
  const std::array<std::string (*)(), 4> tips{&ScriptLocalization::TIP_1_Use_map, &ScriptLocalization::TIP_2_Difficulty,
                                              &ScriptLocalization::TIP_3_Store, &ScriptLocalization::SandboxTip};
  return tips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))]();
}

}  // namespace

std::string TipsManager::ChooseTip(int bagsCollected, bool tovisUsed) {
  std::string tip;
  // With 0 bags the bags tip wins whether or not the tovis were used; 2 bags with tovis used gives
  // the sandbox tip, and 4 reaches the random draw.
  if (bagsCollected <= 0)
    tip = ScriptLocalization::TIP_4_MoneyBags();
  else if (!tovisUsed)
    tip = ScriptLocalization::TIP_5_ToviRunes();
  else if (bagsCollected <= 3)
    tip = ScriptLocalization::SandboxTip();
  else
    tip = SeasonedTip();
  return ScriptLocalization::Tip() + " " + tip;
}

void TipsManager::Start() {
  engine::Text* label = tipLabel.Get();
  if (!label) return engine::Report(*this).Error("has no tip label; the loading screen shows no tip");
  label->SetText(ChooseTip(GameSession::bagsCollected, GameSession::tovisUsed));
}

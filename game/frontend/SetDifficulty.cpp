/*
 * Ties a dropdown to the session's difficulty in both directions. Each enable refills the list in
 * the current texts and selects the session's value; a pick writes back to the session and sends
 * an event. Option index and enum value are the same number, so the list's order has to follow the
 * enum.
 */
#include "game/frontend/SetDifficulty.h"

#include <string>
#include <vector>

#include "game/common/GameSession.h"
#include "game/economy/CustomEvents.h"
#include "game/localization/ScriptLocalization.h"

namespace {

bool IsChoice(int choice) { return choice >= 0 && choice <= static_cast<int>(Difficulty::Nightmare); }

}  // namespace

void SetDifficulty::Awake() {
  if (engine::Dropdown* list = dropdown.Get())
    list->onValueChanged.AddListener(engine::Delegate<void(int)>::Bind<&SetDifficulty::ChangeDifficulty>(this));
}

void SetDifficulty::OnEnable() {
  engine::Dropdown* list = dropdown.Get();
  if (!list) return;
  list->SetOptions({ScriptLocalization::DifficultyCasual(), ScriptLocalization::DifficultyEasy(),
                    ScriptLocalization::DifficultyNormal(), ScriptLocalization::DifficultyHard(),
                    ScriptLocalization::DifficultyNightmare()});
  const int current = static_cast<int>(GameSession::difficulty);
  // Set without notifying, since a notified change would run ChangeDifficulty and report a choice
  // the player did not make.
  list->SetValueWithoutNotify(IsChoice(current) ? current : static_cast<int>(Difficulty::Normal));
}

void SetDifficulty::ChangeDifficulty(int choice) {
  GameSession::difficulty = IsChoice(choice) ? static_cast<Difficulty>(choice) : Difficulty::Normal;
  CustomEvents::SendEvent("Difficulty changed", "Name", EnumName(GameSession::difficulty));
}

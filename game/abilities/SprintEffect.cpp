/*
 * Posts SPRINT_EFFECT with true, which SprintManager answers with its potion sprint, then finishes
 * after one frame.
 */
#include "game/abilities/SprintEffect.h"

#include "game/common/Messenger.h"

engine::Routine SprintEffect::StartEffect() {
  Messenger::Post(Messages::SPRINT_EFFECT, true);
  co_await engine::NextFrame{};
}

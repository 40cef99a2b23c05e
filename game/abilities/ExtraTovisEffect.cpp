/*
 * Posts EXTRA_TOVIS_EFFECT once and finishes without waiting; the end step stays the base's.
 */
#include "game/abilities/ExtraTovisEffect.h"

#include "game/common/Messenger.h"

engine::Routine ExtraTovisEffect::StartEffect() {
  Messenger::Post(Messages::EXTRA_TOVIS_EFFECT);
  co_return;
}

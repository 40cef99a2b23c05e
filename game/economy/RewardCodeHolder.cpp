/*
 * Closes the can2 gate on a call and reopens it two seconds later; calls in between do nothing.
 */
#include "game/economy/RewardCodeHolder.h"

#include "game/common/Utils.h"

void RewardCodeHolder::TWOADVERTISEintertisial() {
  if (!can2) return;
  can2 = false;
  StartRoutine(ReleaseAfter());
}

engine::Routine RewardCodeHolder::ReleaseAfter() {
  co_await Bibloteka::Utils::GetDelay(2.f);
  can2 = true;
}

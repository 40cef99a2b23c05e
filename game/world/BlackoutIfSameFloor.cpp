/*
 * Drives the flicker with a message and a timer: the floor message sets or clears the flag through
 * the virtual Flickers, so a subclass can narrow the condition, and Update switches the lights
 * only while the flag is set.
 */
#include "game/world/BlackoutIfSameFloor.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/world/BlackoutManager.h"

void BlackoutIfSameFloor::Awake() {
  subscriptions_.Add<&BlackoutIfSameFloor::EnemyOnTheSameFloor>(Messages::ENEMY_ON_THE_SAME_FLOOR, this);
}

void BlackoutIfSameFloor::EnemyOnTheSameFloor(bool isOnTheSameFloor) {
  isEnemyOnTheSameFloor = Flickers(isOnTheSameFloor);
  if (isEnemyOnTheSameFloor) return;
  // Whatever the last step left, the flicker ends with the lights on.
  if (BlackoutManager* lights = BlackoutManager::Instance()) lights->On();
}

void BlackoutIfSameFloor::Update() {
  if (!isEnemyOnTheSameFloor) return;
  const double now = engine::Time::Now();
  if (now < lastCheckTime + randomTime) return;
  if (BlackoutManager* lights = BlackoutManager::Instance()) {
    // Each step draws afresh, so the same state can come up several times running.
    if (engine::Random::Range(0, 2) == 1)
      lights->Off();
    else
      lights->On();
  }
  // Counted from this frame, not from when the switch was due, so a long frame makes one switch
  // and no burst to catch up.
  lastCheckTime = now;
  randomTime = engine::Random::Range(kMinStep, kMaxStep);
}

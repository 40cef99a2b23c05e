/*
 * CHASE messages set a flag through Chase, and Update reads it each frame, hiding the label or
 * toggling it once the interval has passed. In a Double match the flag follows a count of starts
 * and stops; otherwise the last message decides.
 */
#include "game/match/Blink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "game/common/GameSession.h"

void Blink::Awake() {
  t = engine::Time::Now();
  if (!run) engine::Report(*this).Warning("no 'run' label to blink during a chase");
  subscriptions_.Add<&Blink::Chase>(Messages::CHASE, this);
}

void Blink::Chase(bool isChase) {
  if (GameSession::enemy != Enemy::Double) {
    isChasing = isChase;
    return;
  }
  if (isChase) {
    ++monsterCounter;
    isChasing = true;
    return;
  }
  // A revive posts a stop with no chase running: the count never goes below none.
  if (monsterCounter <= 1) isChasing = false;
  // Lowered after the test: from 2, the first stop keeps the flag and leaves 1, the second clears
  // it and leaves 0.
  if (monsterCounter > 0) --monsterCounter;
}

void Blink::Update() {
  engine::Text* label = run.Get();
  if (!label) return;
  if (!isChasing) {
    label->SetEnabled(false);
    return;
  }
  const double now = engine::Time::Now();
  // t moves only on a toggle, so after a quiet spell longer than the interval the label appears on
  // a chase's first frame.
  if (now <= t + blinkingInterval) return;
  t = now;
  label->SetEnabled(!label->Enabled());
}

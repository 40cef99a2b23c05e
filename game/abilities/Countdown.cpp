/*
 * Turns a COUNTDOWN message into a label that ticks once a second, then posts COUNTDOWN_FINISHED.
 * A countdown that is stopped or replaced before it runs out does not post it.
 */
#include "game/abilities/Countdown.h"

#include "engine/core/GameObject.h"
#include "game/abilities/CountdownText.h"
#include "game/common/Messenger.h"
#include "game/common/Utils.h"

void Countdown::Awake() {
  if (!text.Get()) text = GetGameObject().GetComponent<engine::Text>();
  subscriptions_.Add<&Countdown::StartCountdown>(Messages::COUNTDOWN, this);
}

void Countdown::Start() {
  // A COUNTDOWN message may have come between Awake and Start; the label it wrote must stay.
  if (!routine_.IsRunning()) SetLabel("");
}

void Countdown::StartCountdown(int seconds) {
  t = seconds;
  if (routine_.IsRunning()) {
    StopRoutine(routine_);
    SetLabel("");
  }
  if (seconds != 0) routine_ = StartRoutine(CountDown());
}

engine::Routine Countdown::CountDown() {
  while (t > 0) {
    // Taken off before the label is written, so 10 shows "0:09" first and "0:00" during the last
    // second.
    --t;
    SetLabel(CountdownText(t));
    co_await Bibloteka::Utils::GetDelay(1.f);
  }
  SetLabel("");
  Messenger::Post(Messages::COUNTDOWN_FINISHED);
}

void Countdown::SetLabel(const std::string& value) {
  if (engine::Text* label = text.Get()) label->SetText(value);
}

#pragma once
// The HUD label that counts down the seconds left of a potion effect: COUNTDOWN starts it (a
// new one replaces the running one, 0 only stops it) and COUNTDOWN_FINISHED says the time is up.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/common/Subscriptions.h"

class Countdown : public engine::Component {
 public:
  int t = 0;                       // seconds still to count
  engine::Ref<engine::Text> text;  // its own text when unset

  void Awake() override;
  void Start() override;

  void StartCountdown(int seconds);

 private:
  engine::Routine CountDown();
  void SetLabel(const std::string& value);

  engine::RoutineHandle routine_;
  Subscriptions subscriptions_;
};

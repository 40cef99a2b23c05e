#pragma once
// The intro chat before a level: the conversation of the map (the Hospital has its own, every
// other map shows the Mansion's), a typing sound, and after a second a tap hint that leads on
// to the level's loading screen.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/common/Subscriptions.h"

class Chat : public engine::Component {
 public:
  static constexpr float kHintDelay = 1.f;  // s

  engine::Ref<engine::GameObject> tapToContinue;  // carries the continue button
  engine::Ref<engine::GameObject> mansion;
  engine::Ref<engine::GameObject> hospital;
  bool canBeSkipped = false;

  void Awake() override;

  void Loading();
  void Mute();

 private:
  engine::Routine Typing();

  engine::RoutineHandle routine_;
  Subscriptions subscriptions_;
};

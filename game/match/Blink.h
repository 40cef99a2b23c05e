#pragma once
// The chase warning: while a monster chases the player the `run` label blinks, on and off every
// `blinkingInterval` seconds of game time; otherwise it is hidden. With two monsters (Double)
// it blinks until the last chaser gives up.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/common/CustomSingleton.h"
#include "game/common/Subscriptions.h"

class Blink : public CustomSingleton<Blink> {
 public:
  engine::Ref<engine::Text> run;
  bool isChasing = false;
  float blinkingInterval = 0.5f;  // s
  int monsterCounter = 0;         // chasing monsters, in the Double match
  double t = 0.0;                 // game seconds of the last toggle

  void Awake() override;
  void Update() override;

  void Chase(bool isChase);

 private:
  Subscriptions subscriptions_;
};

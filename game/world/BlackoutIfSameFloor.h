#pragma once
// Makes the lights flicker while the monster is on the player's floor: the blackout manager is
// switched off or on at random every 20 to 30 ms, and left lit when the flicker stops. It runs
// on game time, so a pause freezes the lights as they are.
#include "engine/core/Component.h"
#include "game/common/Subscriptions.h"

class BlackoutIfSameFloor : public engine::Component {
 public:
  static constexpr float kMinStep = 0.02f;  // s
  static constexpr float kMaxStep = 0.03f;  // s

  bool isEnemyOnTheSameFloor = false;  // flickering
  double lastCheckTime = 0.0;          // game seconds of the last switch
  float randomTime = 0.f;              // s until the next switch

  void Awake() override;
  void Update() override;

  void EnemyOnTheSameFloor(bool isOnTheSameFloor);

 protected:
  // Whether the news from the floors starts (or keeps) the flicker.
  virtual bool Flickers(bool isOnTheSameFloor) const { return isOnTheSameFloor; }

 private:
  Subscriptions subscriptions_;
};

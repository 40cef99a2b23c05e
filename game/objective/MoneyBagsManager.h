#pragma once
// The bag bookkeeping of a match: which of the scene's bags stay out, how many the player has
// found, the objective text, the monster's wake-up at the third bag, the exit once the target
// is reached, and the walking speed of every monster.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/common/CustomSingleton.h"
#include "game/common/GameConfig.h"
#include "game/common/Subscriptions.h"
#include "game/match/ExitGate.h"

namespace engine {
class ComponentRegistry;
}

class MoneyBagsManager : public CustomSingleton<MoneyBagsManager>, public ExitGate {
 public:
  static constexpr int kMonsterWakingBag = 3;
  static constexpr float kSpeedOverrideDelay = 3.f;  // s after the level start
  static constexpr float kSpreadingDelay = 1.f;      // s
  static constexpr float kEndlessSpeed = 1.5f;       // m/s
  static constexpr float kSpeedPerBag = 0.02f;       // m/s

  int bagsToCollect = 0;  // the scene's value, unless the level start sets one
  int bagsCollected = 0;
  bool canEscape = false;
  GameConfig::BagsPerFloor bagsToActivate{};
  std::vector<engine::Ref<engine::GameObject>> allenemy;
  bool ACTIVE = false;
  float speed = 0.f;                                   // m/s, imposed on every monster while ACTIVE
  std::vector<engine::Ref<engine::GameObject>> array;  // candidates of the spreading
  std::vector<int> list;                               // the spreading order over `array`
  int Rand = 0;

  void Start() override;
  void Update() override;

  void CollectBag();
  bool CanEscape() const override { return canEscape; }
  // Posts the objective text (OBJECTIVE).
  void HowManyBagsLeft();
  void increas() { speed += kSpeedPerBag; }

  static void Register(engine::ComponentRegistry& registry);

 private:
  void SetUpMonsterSpeed();
  engine::Routine OverrideSpeedLater(float value);
  engine::Routine SpreadCandidates();
  void TakeTargetFromScene();
  void ActivatePerFloor();
  // A target that the bags left out cannot meet is a scene fault; the match goes on.
  void ReportUnreachableTarget() const;

  std::vector<engine::Ref<engine::NavMeshAgent>> agents_;  // of `allenemy`
  Subscriptions subscriptions_;
};

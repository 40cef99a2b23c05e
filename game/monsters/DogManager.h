#pragma once
// The dog: hunts as the Krasue does, with a patrol time limit after which it goes to where the
// player is, a chase at its chase speed, a catch at 2 m and a shorter catch sequence. A piece of
// meat it notices (MEAT_CONSUMED) breaks off whatever it does: it goes to the meat and eats,
// standing still, for about seven seconds.
#include <array>

#include "game/monsters/HuntingMonster.h"

namespace engine {
class ComponentRegistry;
}

class DogManager final : public HuntingMonster {
 public:
  // Seconds of patrol without seeing the player, meeting a door or finding meat, by difficulty.
  static constexpr std::array<float, 5> kMaxPatrolTime{999.f, 999.f, 45.f, 30.f, 20.f};

  bool meatFound = false;  // consumed by the next state test
  float maxPatrolTime = 45.f;
  double patrolTime = 0.0;  // game seconds when the limit was last reset
  bool checkPlayerLocation = false;

  void GoForTheMeatPiece(engine::Transform& meat);
  // Observer of MEAT_CONSUMED.
  void MeatFound();

  engine::Routine FollowMonsterFace() override;

  void Start() override;
  void Update() override;

  static void Register(engine::ComponentRegistry& registry);

 protected:
  engine::Routine DoPatrol() override;
  engine::Routine DoAttack() override;
  engine::Routine DoEat() override;
  float CatchDistanceSquared() const override { return 4.f; }
  bool Distracted() override;
  void OnChaseBegins() override;
  void OnDoorBreaksOff() override;
  void ReviveBodies() override;

 private:
  void ResetPatrolTime();
};

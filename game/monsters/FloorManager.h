#pragma once
// Sorts heights into the storeys of a map, keeps the floors of the player and of each monster,
// tells the level whether a live monster of the match (one, two or three of them) is on the
// player's floor (ENEMY_ON_THE_SAME_FLOOR, on every change) and whether it is within 12 m.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/common/CustomSingleton.h"

namespace engine {
class ComponentRegistry;
}

class FloorManager : public CustomSingleton<FloorManager> {
 public:
  engine::Ref<engine::Transform> playerT;
  engine::Ref<engine::Transform> charlieT;
  engine::Ref<engine::Transform> krasueT;
  engine::Ref<engine::Transform> dogT;
  int krasueFloor = 0;
  int charlieFloor = 0;
  int dogFloor = 0;
  int playerFloor = 0;
  bool isEnemyOnTheSameFloor = false;
  engine::Ref<engine::Transform> ene;
  float floor1 = 3.f;  // metres at which floor 1 begins
  float floor2 = 7.f;
  double lastCheckTime = 0.0;  // seconds since start-up
  double lastCheckIfTheSameFloor = 0.0;
  bool wasEnemyOnSameFloor = false;

  void Start() override;
  void Update() override;

  int GetFloor(engine::Vector3 position) const;
  int GetPlayerFloor() const { return playerFloor; }
  bool IsEnemyOnTheFloor() const { return isEnemyOnTheSameFloor; }
  bool IsEnemyClose() const;
  void CheckFloorsAndSendMessage();

  static void Register(engine::ComponentRegistry& registry);

 private:
  void UpdateFloors();
  bool WithinReach(const engine::Ref<engine::Transform>& t) const;
  int FloorOf(const engine::Ref<engine::Transform>& t) const;

  std::vector<int> liveMonsterFloors_;  // of every active "Enemy", at the last floor update
};

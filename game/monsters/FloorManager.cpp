/*
 * Two timers drive the updates: about once a second heights become floor numbers, and about every
 * 1.5 seconds the player's floor is looked up among those of the live monsters. The message
 * therefore rests on the last stored floors, not on current positions. IsEnemyClose stands apart
 * and measures distances at the moment it is called.
 */
#include "game/monsters/FloorManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/match/PlayerManager.h"

namespace {
constexpr float kCloseDistanceSquared = 12.f * 12.f;
constexpr double kFloorInterval = 1.0;
constexpr double kSameFloorInterval = 1.5;

// Compares enum values, so the order of Enemy matters: Witch and every value after it count as
// late.
bool IsLateMonster(Enemy e) { return static_cast<int>(e) >= static_cast<int>(Enemy::Witch); }
}  // namespace

void FloorManager::Register(engine::ComponentRegistry& registry) {
  registry.Register<FloorManager>("FloorManager")
      .Field("charlieT", &FloorManager::charlieT)
      .Field("krasueT", &FloorManager::krasueT)
      .Field("dogT", &FloorManager::dogT)
      .Field("floor1", &FloorManager::floor1)
      .Field("floor2", &FloorManager::floor2);
}

void FloorManager::Start() {
  if (engine::GameObject* enemy = engine::GameObject::FindWithTag("Enemy")) ene = &enemy->GetTransform();
  if (PlayerManager* players = PlayerManager::Instance())
    if (engine::GameObject* camera = players->PlayerCamera()) playerT = &camera->GetTransform();
}

void FloorManager::Update() {
  if (GameSession::enemy == Enemy::Sandbox) return;
  const double now = engine::Time::RealtimeSinceStartup();
  if (now - lastCheckTime > kFloorInterval) {
    UpdateFloors();
    lastCheckTime = now;
  }
  if (now - lastCheckIfTheSameFloor > kSameFloorInterval) {
    CheckFloorsAndSendMessage();
    lastCheckIfTheSameFloor = now;
  }
}

int FloorManager::GetFloor(engine::Vector3 position) const {
  if (position.y < floor1) return 0;
  return position.y < floor2 ? 1 : 2;
}

// A null transform reads as floor 0, the same as a real lowest floor.
int FloorManager::FloorOf(const engine::Ref<engine::Transform>& t) const {
  return t ? GetFloor(t->Position()) : 0;
}

void FloorManager::UpdateFloors() {
  playerFloor = FloorOf(playerT);
  krasueFloor = FloorOf(krasueT);
  charlieFloor = FloorOf(charlieT);
  dogFloor = FloorOf(dogT);
  // The chosen monsters are the live ones: the level switches on only those of the choice.
  liveMonsterFloors_.clear();
  for (const engine::GameObject* monster : engine::GameObject::FindGameObjectsWithTag("Enemy"))
    liveMonsterFloors_.push_back(GetFloor(monster->GetTransform().Position()));
}

void FloorManager::CheckFloorsAndSendMessage() {
  // With no live monster the list is empty and the result false. The remembered flag starts false
  // too, so the first message sent is a true.
  isEnemyOnTheSameFloor = std::ranges::find(liveMonsterFloors_, playerFloor) != liveMonsterFloors_.end();
  if (isEnemyOnTheSameFloor != wasEnemyOnSameFloor) Messenger::Post(Messages::ENEMY_ON_THE_SAME_FLOOR, isEnemyOnTheSameFloor);
  wasEnemyOnSameFloor = isEnemyOnTheSameFloor;
}

bool FloorManager::WithinReach(const engine::Ref<engine::Transform>& t) const {
  if (!t || !playerT) return false;
  // Both sides are squared, which spares a root: 144 stands for 12 m, height included.
  return (t->Position() - playerT->Position()).SqrMagnitude() < kCloseDistanceSquared;
}

bool FloorManager::IsEnemyClose() const {
  const Enemy e = GameSession::enemy;
  // Double is settled before the IsLateMonster test, so its place in the enum does not matter
  // here.
  if (e == Enemy::Double) return WithinReach(krasueT) || WithinReach(charlieT);
  if (e == Enemy::Charlie) return WithinReach(charlieT);
  if (e == Enemy::Dog) return WithinReach(dogT);
  if (e == Enemy::Krasue || e == Enemy::Custom || e == Enemy::Sandbox || IsLateMonster(e))
    return WithinReach(krasueT) || WithinReach(ene);
  return false;
}

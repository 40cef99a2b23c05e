#pragma once
// The Krasue: wanders between random patrol nodes, chases the player it sees, walks to where
// the player is when it loses sight, and catches a player whose heart comes within √2 m of its
// sight point. A revive sends it back on patrol from the node farthest from the player.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/monsters/EnemyParent.h"

class KrasueManager : public EnemyParent {
 public:
  enum class State { Inactive, Patrolling, Chasing, Attack, __Empty, CheckLastKnownLocation };

  State state = State::Inactive;
  std::vector<engine::Ref<engine::GameObject>> nodes;
  engine::Ref<engine::GameObject> ch;  // the third-person body, tagged "player"
  engine::Ref<engine::Camera> playerCam;

  void UpdateFieldOfView(float fieldOfView);
  // Of the character's transforms closer than 10 m to `point`, the nearest; the root when it is
  // nearer still. Null when nothing lies within 10 m.
  static engine::Transform* GetNearestBone(engine::Transform& character, engine::Vector3 point);
  void FindNewTarget();

  void Revive() override;
  void SetInitialState() override { state = State::Patrolling; }
  engine::Routine MainLoop() override;
  engine::Routine FollowMonsterFace() override;
  void PlayerWin() override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Register(engine::ComponentRegistry& registry);

 protected:
  bool CanHunt() override;

 private:
  engine::Routine DoPatrol();
  engine::Routine DoChase();
  engine::Routine DoCheckLastKnownLocation();
  engine::Routine DoAttack();
  engine::Routine ResetAttackTrigger();
  // The door flag, consumed.
  bool TakeDoorFlag();
  void ChasePlayer();
  void SpawnBloodOnBody();
  void SpawnBloodOnView();
  void FaceIntoPlayerView();
  engine::GameObject* FarthestNodeFromPlayer() const;

  engine::TweenHandle zoom_;
};

#pragma once
// Keeps a monster's visible model on its agent, tilted to the slope of the navigation mesh a
// little ahead, and turns it to face the player from the catch until the revive.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/common/Subscriptions.h"

namespace engine {
class ComponentRegistry;
class NavMeshAgent;
class Transform;
}  // namespace engine

class RotateAccordingToNavmeshCurvature : public engine::Component {
 public:
  float lookAhead = 0.1f;  // metres ahead of the agent where the slope is sampled
  engine::Ref<engine::Transform> monsterT;  // the visible model
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Transform> monsterParent;
  bool deathSequence = false;
  engine::Vector3 agentAheadPosition;
  engine::Vector3 hitPoint;

  void Start() override;
  void Update() override;

  static void Register(engine::ComponentRegistry& registry);

 private:
  void OnDeath() { deathSequence = true; }
  void OnRevive() { deathSequence = false; }
  void FacePlayer();
  void FollowAgent();
  Subscriptions subscriptions_;
};

/*
 * Steers an agent through one shared field, `target`: patrol and the setters write it, and
 * FollowTarget, started once in Start, sends the agent to its position every half second.
 * PatrolNodes runs beside it as a second routine, picking a node and waiting for arrival before it
 * picks the next.
 */
#include "game/monsters/NavAgent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/match/PlayerManager.h"

namespace {
constexpr float kReachedMargin = 0.1f;  // metres beyond the stopping distance
const engine::WaitForSeconds kPoll{0.5f};
}  // namespace

void NavAgent::Register(engine::ComponentRegistry& registry) {
  registry.Register<NavAgent>("NavAgent").Field("target", &NavAgent::target).Field("_nodes", &NavAgent::_nodes);
}

void NavAgent::Awake() {
  // Nodes set in the scene win; the tag search only fills an empty list.
  if (!_nodes.empty()) return;
  for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node")) _nodes.emplace_back(node);
}

void NavAgent::Start() {
  agent = GetGameObject().GetComponent<engine::NavMeshAgent>();
  if (!agent)
    engine::Report(*this).Error("has a NavAgent but no NavMeshAgent: it stays where it is");
  else targetReachedDistance = agent->StoppingDistance() + kReachedMargin;
  StartRoutine(FollowTarget());
}

engine::Routine NavAgent::FollowTarget() {
  while (true) {
    co_await kPoll;
    if (target && agent) agent->SetDestination(target->Position());
  }
}

void NavAgent::Patrol() {
  StopRoutine(patrol_);  // one patrol at a time
  patrol_ = StartRoutine(PatrolNodes());
}

engine::Routine NavAgent::PatrolNodes() {
  if (_nodes.empty()) {
    engine::Report(*this).Error("cannot patrol: the level has no patrol node (tag \"node\")");
    co_return;
  }
  while (true) {
    const auto& node = _nodes[engine::Random::Range(0, static_cast<int>(_nodes.size()))];
    // A node that no longer exists leaves the former target in place.
    if (node) target = &node->GetTransform();
    co_await WaitForPathComputed();
    co_await WaitForTargetReached();
  }
}

void NavAgent::SetPlayerAsTarget() {
  // Stopped first, or the patrol would replace the player with its next node. With no player the
  // target is empty and the agent keeps its last destination.
  StopRoutine(patrol_);
  PlayerManager* players = PlayerManager::Instance();
  engine::GameObject* player = players ? players->Player() : nullptr;
  target = player ? &player->GetTransform() : nullptr;
}

void NavAgent::SetTargetT(engine::Transform* t) { target = t; }

void NavAgent::SetTargetGO(engine::GameObject* go) { target = go ? &go->GetTransform() : nullptr; }

void NavAgent::SetTargetV3(engine::Vector3 point) {
  // Must be cleared, or FollowTarget would send the agent back to the old target within half a
  // second.
  target.Reset();
  if (agent) agent->SetDestination(point);
}

// Sends the agent at once instead of leaving it to the next poll of FollowTarget.
void NavAgent::FindNewTarget() {
  if (_nodes.empty()) return;
  const auto& node = _nodes[engine::Random::Range(0, static_cast<int>(_nodes.size()))];
  if (!node) return;
  target = &node->GetTransform();
  if (agent) agent->SetDestination(target->Position());
}

engine::RoutineHandle NavAgent::WaitForPathComputed() { return StartRoutine(PathWait()); }

engine::RoutineHandle NavAgent::WaitForTargetReached() { return StartRoutine(TargetWait()); }

engine::Routine NavAgent::PathWait() {
  // This wait also keeps PatrolNodes from looping without a pause when there is no agent, since
  // the polling below is then skipped.
  co_await engine::NextFrame{};
  while (agent && agent->PathPending()) co_await kPoll;
}

engine::Routine NavAgent::TargetWait() {
  co_await engine::NextFrame{};
  while (agent && agent->RemainingDistance() >= targetReachedDistance) co_await kPoll;
}

/*
 * Separates a monster's visible model from its agent and poses it by hand each frame. Start
 * detaches the model but remembers its parent; Update then copies the parent's position and takes
 * the rotation from the navigation mesh ahead. DEATH and REVIVE flip one flag that switches
 * between this and facing the player.
 */
#include "game/monsters/RotateAccordingToNavmeshCurvature.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "game/match/PlayerManager.h"

namespace {
constexpr float kSampleRadius = 0.2f;  // metres around the look-ahead point
constexpr float kPitchRate = 10.f;     // lerp factor per second

// fmod keeps the sign of its input, so negative angles need the extra turn: -30 gives 330, while
// 370 gives 10.
float Wrap360(float degrees) {
  const float wrapped = std::fmod(degrees, 360.f);
  return wrapped < 0.f ? wrapped + 360.f : wrapped;
}
}  // namespace

void RotateAccordingToNavmeshCurvature::Register(engine::ComponentRegistry& registry) {
  registry.Register<RotateAccordingToNavmeshCurvature>("RotateAccordingToNavmeshCurvature")
      .Field("lookAhead", &RotateAccordingToNavmeshCurvature::lookAhead)
      .Field("monsterT", &RotateAccordingToNavmeshCurvature::monsterT);
}

void RotateAccordingToNavmeshCurvature::Start() {
  agent = GetGameObject().GetComponent<engine::NavMeshAgent>();
  if (!monsterT) {
    engine::Report(*this).Error("RotateAccordingToNavmeshCurvature has no model (monsterT)");
  } else {
    // Read before the model is detached, since afterwards it no longer has this parent.
    monsterParent = monsterT->Parent();
    monsterT->SetParent(nullptr);  // the model turns on its own; the parent carries the agent
  }
  subscriptions_.Add<&RotateAccordingToNavmeshCurvature::OnDeath>(Messages::DEATH, this);
  subscriptions_.Add<&RotateAccordingToNavmeshCurvature::OnRevive>(Messages::REVIVE, this);
}

void RotateAccordingToNavmeshCurvature::Update() {
  if (!monsterT) return;
  if (deathSequence)
    FacePlayer();
  else
    FollowAgent();
}

void RotateAccordingToNavmeshCurvature::FacePlayer() {
  PlayerManager* players = PlayerManager::Instance();
  if (engine::GameObject* player = players ? players->Player() : nullptr)
    monsterT->LookAt(player->GetTransform().Position());
}

void RotateAccordingToNavmeshCurvature::FollowAgent() {
  // The detached model does not inherit movement, so its position is copied, even when no rotation
  // can be found below.
  if (monsterParent) monsterT->SetPosition(monsterParent->Position());
  if (!agent) return;
  const engine::Transform& body = agent->GetTransform();
  agentAheadPosition = body.Position() + body.Forward() * lookAhead;
  auto sample = engine::Navigation::SamplePosition(agentAheadPosition, kSampleRadius);
  if (!sample) return;  // off the edge of the mesh: keep the last rotation
  hitPoint = sample->position;
  // The line to the sampled point carries the slope: a point 0.1 m ahead and 0.05 m higher tilts
  // the model by about 27 degrees.
  const engine::Vector3 along = hitPoint - body.Position();
  // A point practically at the agent gives no direction to look in.
  if (along.SqrMagnitude() < 1e-10f) return;
  const engine::Quaternion goal = engine::Quaternion::LookRotation(along);
  const engine::Vector3 goalAngles = goal.EulerAngles();
  // Only the pitch is eased, by about a sixth of the way per frame at 60 frames a second, which
  // softens changes of slope. Yaw and roll come straight from the goal, so the model turns with
  // the agent without lag.
  const float pitch =
      engine::Quaternion::Lerp(monsterT->Rotation(), goal, kPitchRate * engine::Time::DeltaTime()).EulerAngles().x;
  monsterT->SetEulerAngles({Wrap360(pitch), goalAngles.y, goalAngles.z});
}

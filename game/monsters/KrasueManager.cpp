#include "game/monsters/KrasueManager.h"

#include <spdlog/spdlog.h>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/player/FirstPersonCamera.h"
#include "engine/render/Camera.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/match/PlayerManager.h"
#include "game/match/ScreenFader.h"
#include "game/monsters/BloodHitSpawner.h"

namespace {
constexpr float kCatchDistanceSquared = 2.f;  // heart to sight point, m²
constexpr float kBoneSearchDistance = 10.f;   // metres
constexpr float kZoomFieldOfView = 40.f;      // degrees
constexpr float kZoomSeconds = 0.5f;
constexpr float kFaceDistance = 1.f;  // metres in front of the player's view
constexpr float kFaceTurnRate = 10.f;

const engine::WaitForSeconds kStepPoll{0.1f};
const engine::WaitForSeconds kSearchStart{0.3f};

bool FirstPersonView() { return GameSession::mkmkmkmkm == cam::fps; }

void SetDieFlag(engine::GameObject& body, bool dead) {
  if (auto* animator = body.GetComponentInChildren<engine::Animator>()) animator->SetBool("die", dead);
}
}  // namespace

void KrasueManager::Register(engine::ComponentRegistry& registry) {
  auto type = registry.Register<KrasueManager>("KrasueManager");
  RegisterBaseFields(type);
}

void KrasueManager::Start() {
  ch = engine::GameObject::FindWithTag("player");
  state = State::Patrolling;
  for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node")) nodes.emplace_back(node);
  Messenger::AddObserver<&KrasueManager::PlayerWin>(Messages::WIN, this);
  Messenger::AddObserver<&KrasueManager::Revive>(Messages::REVIVE, this);
  EnemyParent::Start();
}

void KrasueManager::Update() {
  ch = engine::GameObject::FindWithTag("player");
  EnemyParent::Update();
}

void KrasueManager::OnDestroy() {
  Messenger::RemoveObserver<&KrasueManager::PlayerWin>(Messages::WIN, this);
  Messenger::RemoveObserver<&KrasueManager::Revive>(Messages::REVIVE, this);
  EnemyParent::OnDestroy();
}

bool KrasueManager::CanHunt() {
  if (!EnemyParent::CanHunt()) return false;
  if (!nodes.empty()) return true;
  if (said_.First("nodes")) spdlog::error("monster '{}' stays asleep: the level has no patrol node (tag \"node\")", GetGameObject().Name());
  return false;
}

engine::Routine KrasueManager::MainLoop() {
  while (true) {
    if (state == State::Patrolling) co_await RunStep(DoPatrol());
    if (state == State::Chasing) co_await RunStep(DoChase());
    if (state == State::CheckLastKnownLocation) co_await RunStep(DoCheckLastKnownLocation());
    if (state == State::Attack) co_await RunStep(DoAttack());
    co_await engine::NextFrame{};
  }
}

bool KrasueManager::TakeDoorFlag() {
  const bool door = isDoorDetected;
  isDoorDetected = false;
  return door;
}

void KrasueManager::FindNewTarget() {
  if (nodes.empty()) return;
  const auto& node = nodes[engine::Random::Range(0, static_cast<int>(nodes.size()))];
  target = node ? &node->GetTransform() : nullptr;
  if (target && agent) agent->SetDestination(target->Position());
}

void KrasueManager::ChasePlayer() {
  if (agent && playerT) agent->SetDestination(playerT->Position());
}

engine::Routine KrasueManager::DoPatrol() {
  agent->SetSpeed(0.f);
  FindNewTarget();
  co_await StartRoutine(WaitForPath());
  agent->SetSpeed(patrolSpeed);
  while (true) {
    if (TakeDoorFlag()) co_return;
    if (RaycastPlayer()) {
      state = State::Chasing;
      co_return;
    }
    if (TargetReached()) co_return;
    co_await kStepPoll;
  }
}

engine::Routine KrasueManager::DoChase() {
  Messenger::Post(Messages::CHASE, true);
  ChasePlayer();
  co_await engine::NextFrame{};
  while (true) {
    if (TakeDoorFlag()) {
      state = State::Patrolling;
      break;
    }
    if (playerHeart && (playerHeart->Position() - raycastOrigin->Position()).SqrMagnitude() < kCatchDistanceSquared) {
      state = State::Attack;
      break;
    }
    if (!RaycastPlayer()) {
      state = State::CheckLastKnownLocation;
      break;
    }
    ChasePlayer();
    co_await kStepPoll;
  }
  Messenger::Post(Messages::CHASE, false);
}

engine::Routine KrasueManager::DoCheckLastKnownLocation() {
  ChasePlayer();  // where the player is now, not where it was last seen
  co_await kSearchStart;
  while (true) {
    if (TakeDoorFlag()) {
      state = State::Patrolling;
      co_return;
    }
    if (RaycastPlayer()) {
      state = State::Chasing;
      co_return;
    }
    if (TargetReached()) {
      state = State::Patrolling;
      co_return;
    }
    co_await kStepPoll;
  }
}

engine::Routine KrasueManager::DoAttack() {
  if (ch) {
    SpawnBloodOnBody();
    SetDieFlag(*ch, true);
  }
  if (anim) anim->SetTrigger("attack");
  StartRoutine(ResetAttackTrigger());
  isPlayerDead = true;
  SetCatcher(true);
  Messenger::Post(Messages::DEATH);
  StopRoutine(mainLoop);  // this step lives on without it
  Messenger::Post(Messages::INPUT_OFF);
  if (FirstPersonView()) {
    SpawnBloodOnView();
    if (playerCamera)
      if (auto* fpsCamera = playerCamera->GetComponent<engine::FirstPersonCamera>()) fpsCamera->SetEnabled(false);
  }
  agent->SetUpdateRotation(true);
  if (playerT) GetTransform().LookAt(playerT->Position());
  agent->ResetPath();
  agent->SetEnabled(false);
  if (playerT) engine::Audio::Groups().PlayAt("Enemy", *playerT, 1.f, "shout");
  const float fromFieldOfView = monsterOverlayCamera ? monsterOverlayCamera->fieldOfView
                                : playerCameraComponent ? playerCameraComponent->fieldOfView
                                                        : initialValuePlayerCameraFoV;
  zoom_ = engine::Tween::Value(*this, fromFieldOfView, kZoomFieldOfView, kZoomSeconds,
                               [this](float fieldOfView) { UpdateFieldOfView(fieldOfView); });
  StartFollowMonsterFace();
  co_await engine::WaitForSeconds{1.f};
  co_await engine::WaitForSeconds{1.f};
  if (ScreenFader* fader = ScreenFader::Instance()) fader->fadeIn = false;
  co_await engine::WaitForSeconds{2.f};
  state = State::Inactive;
}

engine::Routine KrasueManager::ResetAttackTrigger() {
  co_await engine::WaitForSeconds{3.f};
  if (anim) anim->ResetTrigger("attack");
}

void KrasueManager::SpawnBloodOnBody() {
  if (!monsterFaceZoomPoint) return;
  engine::Transform* bone = GetNearestBone(ch->GetTransform(), monsterFaceZoomPoint->Position());
  auto* spawner = ch->GetComponentInChildren<BloodHitSpawner>();
  if (bone && spawner) spawner->AssignHitPoint(&bone->GetGameObject(), engine::Vector3::Zero());
}

void KrasueManager::SpawnBloodOnView() {
  if (!playerCamera) return;
  if (auto* spawner = playerCamera->GetComponent<BloodHitSpawner>())
    spawner->AssignHitPoint(playerCamera.Get(), engine::Vector3::Zero());
}

engine::Transform* KrasueManager::GetNearestBone(engine::Transform& character, engine::Vector3 point) {
  engine::Transform* nearest = nullptr;
  float nearestDistance = kBoneSearchDistance;
  for (auto* bone : character.GetGameObject().GetComponentsInChildren<engine::Transform>(true)) {
    const float distance = engine::Vector3::Distance(bone->Position(), point);
    if (distance < nearestDistance) {
      nearest = bone;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void KrasueManager::UpdateFieldOfView(float fieldOfView) {
  if (FirstPersonView() && playerCameraComponent) playerCameraComponent->fieldOfView = fieldOfView;
}

engine::Routine KrasueManager::FollowMonsterFace() {
  if (FirstPersonView() && playerCamera) playerCam = playerCamera->GetComponent<engine::Camera>();
  while (true) {
    if (ch) SetDieFlag(*ch, true);
    if (monsterOverlayCamera) monsterOverlayCamera->SetEnabled(false);
    if (FirstPersonView()) {
      TurnPlayerCameraTowardsFace();
      CopyPlayerCameraToOverlay();
      FaceIntoPlayerView();
    }
    co_await engine::NextFrame{};
  }
}

void KrasueManager::FaceIntoPlayerView() {
  if (!playerCamera || !monsterFaceZoomPoint) return;
  engine::Transform& body = GetTransform();
  const engine::Vector3 view = playerCamera->GetTransform().Position();
  const engine::Vector3 toFace = monsterFaceZoomPoint->Position() - view;
  if (toFace.SqrMagnitude() < 1e-8f) return;
  body.SetPosition(body.Position() + (view + toFace.Normalized() * kFaceDistance) - monsterFaceZoomPoint->Position());
  const engine::Vector3 face = monsterFaceZoomPoint->Position();
  const auto look = engine::Quaternion::LookRotation(view - face);
  body.SetRotation(engine::Quaternion::Slerp(body.Rotation(), look, kFaceTurnRate * engine::Time::DeltaTime()));
  body.SetPosition(body.Position() + face - monsterFaceZoomPoint->Position());
}

engine::GameObject* KrasueManager::FarthestNodeFromPlayer() const {
  PlayerManager* players = PlayerManager::Instance();
  engine::GameObject* you = players ? players->Player() : nullptr;
  if (!you) return nullptr;
  engine::GameObject* farthest = nullptr;
  float farthestDistance = -1.f;
  for (const auto& node : nodes) {
    if (!node) continue;
    const float distance = (node->GetTransform().Position() - you->GetTransform().Position()).SqrMagnitude();
    if (distance > farthestDistance) {
      farthest = node.Get();
      farthestDistance = distance;
    }
  }
  return farthest;
}

void KrasueManager::Revive() {
  if (!isActive) return;  // never woke: nothing to put back
  // Ends the catch too, so its fade-out and its final Inactive cannot land after the revive.
  StopMachine();
  zoom_.Kill();
  if (engine::GameObject* node = FarthestNodeFromPlayer()) agent->Warp(node->GetTransform().Position());
  agent->SetEnabled(true);
  state = State::Patrolling;
  mainLoop = StartRoutine(MainLoop());
  if (anim) anim->SetTrigger("idle");
  if (ch) SetDieFlag(*ch, false);
  EnemyParent::Revive();
}

void KrasueManager::PlayerWin() {
  state = State::Inactive;
  EnemyParent::PlayerWin();
}

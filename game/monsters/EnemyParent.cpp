/*
 * Carries a monster from sleep to hunt and through a catch or a win. Awake and Start gather
 * references and subscribe; MONSTER_ACTIVATED then places the monster, sets its initial state and
 * starts its main loop and the speed ramp. The handles mainLoop and step_ let a catch stop the
 * hunt while the ramp runs on. DEATH stops the active monsters other than the catcher, and Revive
 * clears the flags. The wait routines poll the agent and treat a missing one as finished.
 */
#include "game/monsters/EnemyParent.h"

#include <cmath>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/player/FirstPersonCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/common/GameSession.h"
#include "game/common/LevelConfig.h"
#include "game/common/Messenger.h"
#include "game/match/PlayedView.h"
#include "game/match/PlayerManager.h"
#include "game/match/ScreenFader.h"

namespace {
constexpr float kMonsterViewLightRange = 13.f;  // metres lit around the monster in its own view
constexpr float kRampInterval = 60.f;           // seconds between patrol speed steps
constexpr float kEndlessRampStep = 0.3f;        // m/s
constexpr float kRampStep = 0.1f;               // m/s
// Scaled by the frame time: at 60 frames a second each frame closes about 10/60, a sixth, of the
// remaining angle.
constexpr float kFaceTurnRate = 10.f;           // slerp factor per second
constexpr float kKrasueFaceDrop = 1.9f;         // metres below the heart that the Krasue looks at
constexpr float kFaceDrop = 1.f;
constexpr float kArrivalSlack = 0.01f;  // metres

const engine::WaitForSeconds kPathPoll{0.2f};
const engine::WaitForSeconds kPathComputedPoll{0.1f};
const engine::WaitForSeconds kTargetPoll{0.5f};
}  // namespace

engine::Camera* EnemyParent::EnemyCamera() const { return enemyCamera.Get(); }

void EnemyParent::Awake() {
  if (engine::Camera* view = enemyCamera.Get()) {
    auto& light = view->GetGameObject().AddComponent<engine::Light>();
    light.color = engine::Color::White();
    light.range = kMonsterViewLightRange;
    light.SetEnabled(false);
    enemyLight_ = &light;
  }
  // A mask set by hand must include LocalPlayer, since RaycastPlayer accepts a hit on that layer
  // only.
  if (playerRaycastLayers == 0) playerRaycastLayers = engine::LayerMask::GetMask({"Default", "LocalPlayer"});
  for (engine::GameObject* place : engine::GameObject::FindGameObjectsWithTag("StartingPosition"))
    startingPositions.emplace_back(place);
  subscriptions_.Add<&EnemyParent::Activate>(Messages::MONSTER_ACTIVATED, this);
  subscriptions_.Add<&EnemyParent::DoorDetected>(Messages::DOOR_DETECTED, this);
  subscriptions_.Add<&EnemyParent::PlayerCaught>(Messages::DEATH, this);
}

void EnemyParent::Start() {
  if (PlayerManager* players = PlayerManager::Instance()) {
    player = players->Player();
    playerCamera = players->PlayerCamera();
    if (player) playerT = &player->GetTransform();
    if (engine::GameObject* heart = players->Heart()) playerHeart = &heart->GetTransform();
  }
  if (playerCamera) playerCameraComponent = playerCamera->GetComponent<engine::Camera>();
  if (playerCameraComponent) initialValuePlayerCameraFoV = playerCameraComponent->fieldOfView;
  if (agent) agent->SetStoppingDistance(targetReachedDistance);
  subscriptions_.Add<&EnemyParent::Cloak>(Messages::CLOAK_EFFECT, this);
  if (GameSession::mode == Mode::ENDLESS) StartRoutine(DelayedActivation());
  if (enemyCamera && !replacementShader.empty()) enemyCamera->SetReplacementShader(replacementShader, "RenderType");
  CanHunt();  // says at load what the level lacks, not minutes later at the third bag
  SetParametersDependentOnDifficultyLevel();
}

void EnemyParent::Update() {
  if (!enemyLight_) return;
  const bool viewOn = enemyCamera && enemyCamera->Enabled();
  if (enemyLight_->Enabled() != viewOn) enemyLight_->SetEnabled(viewOn);
}

// Checks in a fixed order and names the first thing lacking. Activate relies on it: past this
// check the position list is not empty and the agent is not null.
bool EnemyParent::CanHunt() {
  auto lacks = [&](const char* what) {
    engine::Report(*this).Once(what).Error("the monster stays asleep: the level has no {}", what);
    return false;
  };
  if (startingPositions.empty()) return lacks("object tagged \"StartingPosition\"");
  if (!raycastOrigin) return lacks("sight point (raycastOrigin)");
  if (!agent) return lacks("navigation agent");
  return true;
}

void EnemyParent::SetParametersDependentOnDifficultyLevel() {
  auto config = LevelConfig::Create(GameSession::difficulty, GameSession::level, Platform::Mobile, GameSession::enemy);
  if (!config) return;  // no row: the object's own speeds stand
  patrolSpeed = config->GetEnemySpeed()[0];
  chaseSpeed = config->GetEnemySpeed()[1];
  if (agent) agent->SetSpeed(patrolSpeed);
}

// The observer goes before the checks, so an activation refused by CanHunt is not tried again on a
// later message. A start place that is null skips the warp, and the monster wakes where it stands.
void EnemyParent::Activate() {
  Messenger::RemoveObserver<&EnemyParent::Activate>(Messages::MONSTER_ACTIVATED, this);  // a monster wakes once
  if (isActive || !CanHunt()) return;
  const auto& place = startingPositions[engine::Random::Range(0, static_cast<int>(startingPositions.size()))];
  if (place) agent->Warp(place->GetTransform().Position());
  isActive = true;
  SetInitialState();
  mainLoop = StartRoutine(MainLoop());
  StartSpeedRamp();
}

void EnemyParent::StartSpeedRamp() {
  if (GameSession::mode == Mode::ENDLESS)
    StartRoutine(SpeedIncreasing(kEndlessRampStep));
  else if (GameSession::difficulty != Difficulty::Casual)
    StartRoutine(SpeedIncreasing(kRampStep));
}

// Adds before it waits, so the first step lands as the ramp starts: a patrol speed of 1.0 with
// step 0.3 becomes 1.3 at once and 1.6 after 60 seconds. Only the field grows; the agent feels it
// when patrolSpeed is next passed to SetSpeed. There is no upper limit, and StopMachine does not
// end it.
engine::Routine EnemyParent::SpeedIncreasing(float step) {
  while (true) {
    patrolSpeed += step;
    co_await engine::WaitForSeconds{kRampInterval};
  }
}

void EnemyParent::DoorDetected(const std::string& enemyName) {
  if (enemyName != GetGameObject().Name()) return;
  isDoorDetected = true;
  HoldStill();
}

void EnemyParent::HoldStill() {
  if (!agent) return;
  agent->SetSpeed(0.f);
  agent->ResetPath();  // at once, without braking
  agent->SetIsStopped(true);
}

// Lifts the halt alone: the speed of 0 and the dropped path from HoldStill last until other code
// sets them.
void EnemyParent::ReleaseStop() {
  if (agent) agent->SetIsStopped(false);
}

nlohmann::json EnemyParent::Where() const {
  const engine::Vector3 at = GetTransform().Position();
  auto centimetres = [](float v) { return std::round(v * 100.f) / 100.f; };
  return {centimetres(at.x), centimetres(at.y), centimetres(at.z)};
}

void EnemyParent::Tell(std::string_view event, nlohmann::json details) const {
  if (!engine::EventLog::IsOpen()) return;
  details["object"] = GetGameObject().Name();
  details["event"] = event;
  engine::EventLog::Write("monster", std::move(details));
}

void EnemyParent::Cloak(bool isCloaked) {
  isPlayerCloaked = isCloaked;
  toldCloaked_ = false;
}

bool EnemyParent::RaycastPlayer() { return raycastOrigin && RaycastPlayer(raycastOrigin->Position()); }

// The player is seen when the first thing the ray meets is on the LocalPlayer layer; a wall in
// between, if the mask holds its layer, hides the player. The cloak is checked last, so the log
// line is written only when the view was otherwise clear. hit and dirVector stay behind as
// members, and the early return for a missing heart leaves both at their old values.
bool EnemyParent::RaycastPlayer(engine::Vector3 origin) {
  if (!playerHeart) return false;
  dirVector = playerHeart->Position() - origin;
  if (dirVector.SqrMagnitude() < 1e-8f) return false;  // no direction to cast in
  // Triggers (doors' volumes) must not hide the player.
  hit = engine::Physics::Raycast(origin, dirVector, kSightDistance, playerRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore);
  if (!hit || !hit->collider) return false;
  if (hit->GetGameObject().Layer() != engine::LayerMask::NameToLayer("LocalPlayer")) return false;
  if (isPlayerCloaked && !toldCloaked_) {
    toldCloaked_ = true;  // once a cloak: the sight is polled every step
    Tell("unseen", {{"position", Where()}});
  }
  return !isPlayerCloaked;
}

engine::RoutineHandle EnemyParent::RunStep(engine::Routine step) {
  step_ = StartRoutine(std::move(step));
  return step_;
}

void EnemyParent::StopMachine() {
  StopRoutine(mainLoop);
  StopRoutine(step_);
}

// The catcher returns early and so keeps its own routines running; its flag must therefore be set
// before DEATH reaches it.
void EnemyParent::PlayerCaught() {
  if (!isActive || catcher_) return;
  isPlayerDead = true;
  StopMachine();
  if (agent) agent->ResetPath();
}

// The main loop that PlayerCaught stopped is not restarted here. The field of view goes back to
// the value saved in Start, and only when the first-person view is the one played.
void EnemyParent::Revive() {
  catcher_ = false;
  isPlayerDead = false;
  ReleaseStop();
  Messenger::Post(Messages::INPUT_ON);
  Messenger::Post(Messages::CHASE, false);
  if (PlayedView() == cam::fps) {
    if (playerCameraComponent) playerCameraComponent->fieldOfView = initialValuePlayerCameraFoV;
    if (playerCamera)
      if (auto* fpsCamera = playerCamera->GetComponent<engine::FirstPersonCamera>()) fpsCamera->SetEnabled(true);
  }
  if (ScreenFader* fader = ScreenFader::Instance()) fader->fadeIn = true;
  StopFollowMonsterFace();
  if (monsterOverlayCamera) monsterOverlayCamera->SetEnabled(false);
}

engine::Routine EnemyParent::MainLoop() {
  while (true) co_await engine::NextFrame{};
}

void EnemyParent::StartFollowMonsterFace() {
  StopFollowMonsterFace();
  followMonsterFace_ = StartRoutine(FollowMonsterFace());
}

void EnemyParent::StopFollowMonsterFace() {
  if (followMonsterFace_.IsRunning()) StopRoutine(followMonsterFace_);
}

void EnemyParent::TurnPlayerCameraTowardsFace() {
  if (!playerCamera || !monsterFaceZoomPoint) return;
  engine::Transform& view = playerCamera->GetTransform();
  const auto look = engine::Quaternion::LookRotation(monsterFaceZoomPoint->Position() - view.Position());
  view.SetRotation(engine::Quaternion::Slerp(view.Rotation(), look, kFaceTurnRate * engine::Time::DeltaTime()));
}

void EnemyParent::CopyPlayerCameraToOverlay() {
  if (!playerCamera || !monsterOverlayCamera) return;
  engine::Transform& view = playerCamera->GetTransform();
  monsterOverlayCamera->GetTransform().SetPositionAndRotation(view.Position(), view.Rotation());
  if (playerCameraComponent) monsterOverlayCamera->fieldOfView = playerCameraComponent->fieldOfView;
}

// The order in the loop counts: the camera turns first and the overlay then copies it, so both
// share one pose within the frame. The loop has no end of its own and runs until
// StopFollowMonsterFace or StopAllRoutines.
engine::Routine EnemyParent::FollowMonsterFace() {
  if (monsterOverlayCamera) monsterOverlayCamera->SetEnabled(true);
  if (playerCamera) playerCameraComponent = playerCamera->GetComponent<engine::Camera>();
  const float drop = GetGameObject().Name() == "Enemy_Krasue" ? kKrasueFaceDrop : kFaceDrop;
  while (true) {
    TurnPlayerCameraTowardsFace();
    CopyPlayerCameraToOverlay();
    // With the heart at 2.4 m the Krasue faces a point at 0.5 m, other monsters one at 1.4 m.
    if (playerHeart) GetTransform().LookAt(playerHeart->Position() - engine::Vector3{0.f, drop, 0.f});
    co_await engine::NextFrame{};
  }
}

// Stopping comes before starting, or the new loop would be stopped too. This also ends the ramp, a
// running step and a face follow; the agent stays halted until something lifts the stop.
void EnemyParent::PlayerWin() {
  if (agent) agent->SetIsStopped(true);
  StopAllRoutines();
  mainLoop = StartRoutine(MainLoop());
}

engine::Routine EnemyParent::WaitForPath() {
  co_await engine::NextFrame{};
  while (agent && agent->PathPending()) co_await kPathPoll;
}

engine::Routine EnemyParent::WaitForPathComputed() {
  co_await engine::NextFrame{};
  while (agent && agent->PathPending()) co_await kPathComputedPoll;
}

// With the default 0.5 m this holds from 0.51 m down. Without an agent it is true, so
// WaitForTarget cannot hang.
bool EnemyParent::TargetReached() const {
  return !agent || agent->RemainingDistance() <= targetReachedDistance + kArrivalSlack;
}

engine::Routine EnemyParent::WaitForTarget() {
  co_await engine::NextFrame{};
  while (!TargetReached()) co_await kTargetPoll;
}

// Runs outside step_, so StopMachine does not stop this wait.
engine::RoutineHandle EnemyParent::WaitForTargetReached() { return StartRoutine(WaitForTarget()); }

// Waits before it acts, so unless the caller sets the first destination, it comes half a second
// late.
engine::Routine EnemyParent::UpdateTargetPosition() {
  while (true) {
    co_await kTargetPoll;
    if (target && agent) agent->SetDestination(target->Position());
  }
}

// In Endless each monster posts this message; Activate drops its observer on the first one, so
// later posts wake nobody twice.
engine::Routine EnemyParent::DelayedActivation() {
  co_await engine::WaitForSeconds{1.f};
  Messenger::Post(Messages::MONSTER_ACTIVATED);
}

/*
 * Drives a hunting monster as a state machine run by one coroutine: MainLoop looks at `state`,
 * runs the matching step to its end, and the step picks what follows by writing `state` before it
 * returns. The steps poll sight, reach, arrival and the door flag, and steer through the
 * navigation agent. Start gathers the patrol nodes that CanHunt insists on. The catch in DoAttack
 * stops the loop, switches the agent off and starts the death camera; Revive stops what still
 * runs, switches the agent on and starts a fresh loop.
 */
#include "game/monsters/HuntingMonster.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/player/FirstPersonCamera.h"
#include "engine/render/Camera.h"
#include "game/common/Messenger.h"
#include "game/match/PlayedView.h"
#include "game/match/PlayerManager.h"
#include "game/match/ReviveManager.h"
#include "game/match/ScreenFader.h"
#include "game/monsters/BloodHitSpawner.h"

namespace {
constexpr float kBoneSearchDistance = 10.f;  // metres
constexpr float kZoomFieldOfView = 40.f;     // degrees
constexpr float kZoomSeconds = 0.5f;
constexpr float kFaceDistance = 1.f;  // metres in front of the player's view
constexpr float kFaceTurnRate = 10.f;

// Sight, reach and arrival are tested about ten times a second rather than every frame.
const engine::WaitForSeconds kStepPoll{0.1f};
const engine::WaitForSeconds kSearchStart{0.3f};

bool FirstPersonView() { return PlayedView() == cam::fps; }
}  // namespace

void HuntingMonster::Start() {
  ch = engine::GameObject::FindWithTag("player");
  state = State::Patrolling;
  for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node")) nodes.emplace_back(node);
  subscriptions_.Add<&HuntingMonster::PlayerWin>(Messages::WIN, this);
  subscriptions_.Add<&HuntingMonster::Revive>(Messages::REVIVE, this);
  EnemyParent::Start();
}

// The body is looked up again each frame, before the parent's Update, so `ch` follows a body that
// was swapped or removed. Code that uses `ch` must allow for it being empty.
void HuntingMonster::Update() {
  ch = engine::GameObject::FindWithTag("player");
  EnemyParent::Update();
}

// The parent's refusal comes first, so the missing nodes are reported only when nothing else keeps
// the monster asleep.
bool HuntingMonster::CanHunt() {
  if (!EnemyParent::CanHunt()) return false;
  if (!nodes.empty()) return true;
  engine::Report(*this).Once("nodes").Error("the monster stays asleep: the level has no patrol node (tag \"node\")");
  return false;
}

// The tests are separate ifs, not a chain, so a step can hand over to one further down in the same
// pass: a patrol that sights the player goes straight into DoChase, and a chase that ends in reach
// goes straight into DoAttack. A move back up, such as from the search to a chase, waits for the
// next pass. The closing NextFrame keeps the loop from spinning when no step matches or a step
// returns at once, as DoEat does here.
engine::Routine HuntingMonster::MainLoop() {
  while (true) {
    if (state == State::Patrolling) co_await RunStep(DoPatrol());
    if (state == State::Chasing) co_await RunStep(DoChase());
    if (state == State::CheckLastKnownLocation) co_await RunStep(DoCheckLastKnownLocation());
    if (state == State::Attack) co_await RunStep(DoAttack());
    if (state == State::Eating) co_await RunStep(DoEat());
    co_await engine::NextFrame{};
  }
}

// Reading the flag clears it, so one door breaks off one step; call this once per pass and act on
// the answer.
bool HuntingMonster::TakeDoorFlag() {
  const bool door = isDoorDetected;
  if (door) ReleaseStop();
  isDoorDetected = false;
  return door;
}

void HuntingMonster::PostChase(bool chasing) {
  Messenger::Post(Messages::CHASE, chasing);
  Tell("chase", {{"chasing", chasing}});
}

// Leaves `target` empty when the chosen node no longer exists; the agent then gets no new
// destination.
void HuntingMonster::FindNewTarget() {
  if (nodes.empty()) return;
  const auto& node = nodes[engine::Random::Range(0, static_cast<int>(nodes.size()))];
  target = node ? &node->GetTransform() : nullptr;
  if (target && agent) agent->SetDestination(target->Position());
}

engine::Vector3 HuntingMonster::ChaseTarget() const { return playerT ? playerT->Position() : GetTransform().Position(); }

void HuntingMonster::SendAgentTo(engine::Vector3 place) {
  if (agent) agent->SetDestination(place);
}

// Both sides are squared, which spares a root: a heart 1.4 m away gives 1.96 and is within the
// default 2, one 1.5 m away gives 2.25 and is not. False while either point is missing.
bool HuntingMonster::HeartWithinReach() const {
  return playerHeart && raycastOrigin &&
         (playerHeart->Position() - raycastOrigin->Position()).SqrMagnitude() < CatchDistanceSquared();
}

// Not a coroutine itself: the node is picked at the call, before the walk it returns begins.
engine::Routine HuntingMonster::DoPatrol() {
  FindNewTarget();
  return PatrolToTarget();
}

// A door or an arrival returns without touching `state`, so MainLoop finds Patrolling again on its
// next pass and asks DoPatrol for another walk. Only a sighting changes the state here.
engine::Routine HuntingMonster::PatrolToTarget(std::function<engine::Routine()> arrived) {
  agent->SetSpeed(0.f);
  co_await StartRoutine(WaitForPath());
  agent->SetSpeed(patrolSpeed);
  while (true) {
    if (TakeDoorFlag()) co_return;
    if (RaycastPlayer()) {
      state = State::Chasing;
      co_return;
    }
    if (TargetReached()) {
      if (arrived) co_await StartRoutine(arrived());
      co_return;
    }
    co_await kStepPoll;
  }
}

// The order of the tests decides ties. A distraction beats a door, and a door beats a catch. Reach
// is tested before sight, so a player close enough is caught even when the sight ray misses. Each
// way out of the loop is a break, not a return, so that PostChase(false) follows.
engine::Routine HuntingMonster::DoChase() {
  PostChase(true);
  OnChaseBegins();
  SendAgentTo(ChaseTarget());
  co_await engine::NextFrame{};
  while (true) {
    if (Distracted()) break;
    if (TakeDoorFlag()) {
      state = State::Patrolling;
      OnDoorBreaksOff();
      break;
    }
    if (HeartWithinReach()) {
      state = State::Attack;
      break;
    }
    if (!RaycastPlayer()) {
      state = State::CheckLastKnownLocation;
      break;
    }
    SendAgentTo(ChaseTarget());
    co_await kStepPoll;
  }
  PostChase(false);
}

engine::Routine HuntingMonster::DoCheckLastKnownLocation() {
  SendAgentTo(ChaseTarget());  // where the player is now, not where it was last seen
  // Gives the agent time to take up the new destination before TargetReached is first asked about
  // it.
  co_await kSearchStart;
  while (true) {
    if (Distracted()) co_return;
    if (TakeDoorFlag()) {
      state = State::Patrolling;
      OnDoorBreaksOff();
      co_return;
    }
    // Sight is tested before arrival, so a player seen just as the monster arrives is chased
    // again.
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

engine::Routine HuntingMonster::DoEat() { co_return; }

// Runs for about 4 s after the catch: 2 s until the fade-out is asked for, 2 s more until the
// state turns Inactive. The "attack" trigger is cleared by a routine of its own at 3 s, so it does
// not hold up this sequence. The blood is placed first, while the monster still stands where it
// caught the player.
engine::Routine HuntingMonster::DoAttack() {
  SpawnBloodOnBody();
  SetBodyDying(true);
  if (anim) anim->SetTrigger("attack");
  StartRoutine(ResetTrigger("attack"));
  isPlayerDead = true;
  SetCatcher(true);
  Messenger::Post(Messages::DEATH);
  Tell("caught");
  StopRoutine(mainLoop);  // this step lives on without it
  Messenger::Post(Messages::INPUT_OFF);
  if (FirstPersonView()) {
    SpawnBloodOnView();
    DisableFirstPersonCamera();
  }
  StandOverThePlayer();
  HideJoystick();
  if (playerT) engine::Audio::Groups().PlayAt("Enemy", *playerT, 1.f, "shout");
  ZoomTo(kZoomFieldOfView);
  StartFollowMonsterFace();
  co_await engine::WaitForSeconds{1.f};
  co_await engine::WaitForSeconds{1.f};
  if (ScreenFader* fader = ScreenFader::Instance()) fader->fadeIn = false;
  co_await engine::WaitForSeconds{2.f};
  state = State::Inactive;
}

engine::Routine HuntingMonster::ResetTrigger(const char* trigger) {
  co_await engine::WaitForSeconds{3.f};
  if (anim) anim->ResetTrigger(trigger);
}

// Does nothing without a body or an animator, so the death camera can call it every frame.
void HuntingMonster::SetBodyDying(bool dying) {
  if (!ch) return;
  if (auto* animator = ch->GetComponentInChildren<engine::Animator>()) animator->SetBool("die", dying);
}

void HuntingMonster::DisableFirstPersonCamera() {
  if (playerCamera)
    if (auto* fpsCamera = playerCamera->GetComponent<engine::FirstPersonCamera>()) fpsCamera->SetEnabled(false);
}

void HuntingMonster::HideJoystick() {
  if (auto* revive = engine::FindObjectOfType<ReviveManager>())
    if (engine::GameObject* joystick = revive->joy.Get()) joystick->SetActive(false);
}

void HuntingMonster::StandOverThePlayer() {
  // The path is dropped while the agent is still enabled; only then is it switched off. Revive
  // switches it on again.
  agent->SetUpdateRotation(true);
  if (playerT) GetTransform().LookAt(playerT->Position());
  agent->ResetPath();
  agent->SetEnabled(false);
}

void HuntingMonster::ZoomTo(float fieldOfView) {
  // The zoom starts from the overlay camera's angle if there is one, then the player camera's,
  // then the stored initial value, and runs to the goal in half a second. The handle is kept so
  // that Revive can stop a zoom still under way.
  const float fromFieldOfView = monsterOverlayCamera    ? monsterOverlayCamera->fieldOfView
                                : playerCameraComponent ? playerCameraComponent->fieldOfView
                                                        : initialValuePlayerCameraFoV;
  zoom_ = engine::Tween::Value(*this, fromFieldOfView, fieldOfView, kZoomSeconds,
                               [this](float value) { UpdateFieldOfView(value); });
}

// The blood goes on the bone nearest the monster's face; with no bone in range, or no spawner on
// the body, none is spawned.
void HuntingMonster::SpawnBloodOnBody() {
  if (!monsterFaceZoomPoint || !ch) return;
  engine::Transform* bone = GetNearestBone(ch->GetTransform(), monsterFaceZoomPoint->Position());
  auto* spawner = ch->GetComponentInChildren<BloodHitSpawner>();
  if (bone && spawner) spawner->AssignHitPoint(&bone->GetGameObject(), engine::Vector3::Zero());
}

void HuntingMonster::SpawnBloodOnView() {
  if (!playerCamera) return;
  if (auto* spawner = playerCamera->GetComponent<BloodHitSpawner>())
    spawner->AssignHitPoint(playerCamera.Get(), engine::Vector3::Zero());
}

engine::Transform* HuntingMonster::GetNearestBone(engine::Transform& character, engine::Vector3 point) {
  engine::Transform* nearest = nullptr;
  // Starting from the search limit makes it the first distance to beat, so a bone at exactly 10 m
  // is not taken.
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

// Outside first-person view the tween still runs, but its values are dropped.
void HuntingMonster::UpdateFieldOfView(float fieldOfView) {
  if (FirstPersonView() && playerCameraComponent) playerCameraComponent->fieldOfView = fieldOfView;
}

void HuntingMonster::BeginDeathCamera() {
  if (FirstPersonView() && playerCamera) playerCam = playerCamera->GetComponent<engine::Camera>();
}

// Has no end of its own and must be stopped from outside. Each frame turns the player camera
// first, then copies it to the overlay, and moves the monster last, so the face is placed by the
// view already turned.
engine::Routine HuntingMonster::FollowMonsterFace() {
  BeginDeathCamera();
  while (true) {
    SetBodyDying(true);
    if (monsterOverlayCamera) monsterOverlayCamera->SetEnabled(false);
    if (FirstPersonView()) {
      TurnPlayerCameraTowardsFace();
      CopyPlayerCameraToOverlay();
      FaceIntoPlayerView();
    }
    co_await engine::NextFrame{};
  }
}

// Slides the whole body so that the face sits 1 m from the camera on the line it is already on:
// with the face 3 m away, the body moves 2 m closer.
void HuntingMonster::FaceIntoPlayerView() {
  if (!playerCamera || !monsterFaceZoomPoint) return;
  engine::Transform& body = GetTransform();
  const engine::Vector3 view = playerCamera->GetTransform().Position();
  const engine::Vector3 toFace = monsterFaceZoomPoint->Position() - view;
  // Closer than 0.1 mm there is no usable direction to normalize.
  if (toFace.SqrMagnitude() < 1e-8f) return;
  body.SetPosition(body.Position() + (view + toFace.Normalized() * kFaceDistance) - monsterFaceZoomPoint->Position());
  const engine::Vector3 face = monsterFaceZoomPoint->Position();
  const auto look = engine::Quaternion::LookRotation(view - face);
  // Turns by a share of the remaining angle, about a sixth per frame at 60 frames a second.
  body.SetRotation(engine::Quaternion::Slerp(body.Rotation(), look, kFaceTurnRate * engine::Time::DeltaTime()));
  // Turning about the body's origin swings the face away; this shift puts it back where it was
  // before the turn.
  body.SetPosition(body.Position() + face - monsterFaceZoomPoint->Position());
}

engine::GameObject* HuntingMonster::FarthestFromPlayer(const std::vector<engine::Ref<engine::GameObject>>& places) const {
  PlayerManager* players = PlayerManager::Instance();
  engine::GameObject* you = players ? players->Player() : nullptr;
  if (!you) return nullptr;
  engine::GameObject* farthest = nullptr;
  // Below any squared distance, so a place exactly where the player stands (0) can still be
  // chosen. On a tie the earlier place stays.
  float farthestDistance = -1.f;
  for (const auto& place : places) {
    if (!place) continue;
    const float distance = (place->GetTransform().Position() - you->GetTransform().Position()).SqrMagnitude();
    if (distance > farthestDistance) {
      farthest = place.Get();
      farthestDistance = distance;
    }
  }
  return farthest;
}

std::optional<engine::Vector3> HuntingMonster::RevivePlace() const {
  engine::GameObject* node = FarthestFromPlayer(nodes);
  if (!node) return std::nullopt;
  return node->GetTransform().Position();
}

void HuntingMonster::ReviveBodies() {
  if (anim) anim->SetTrigger("idle");
  SetBodyDying(false);
}

void HuntingMonster::Revive() {
  if (!isActive) return;  // never woke: nothing to put back
  // Ends the catch too, so its fade-out and its final Inactive cannot land after the revive.
  StopMachine();
  zoom_.Kill();
  // With no player or no node left there is no place, and the monster resumes from where it
  // stands.
  if (auto place = RevivePlace()) agent->Warp(*place);
  agent->SetEnabled(true);
  // Must be set before the loop starts, since MainLoop reads it to choose its first step.
  state = State::Patrolling;
  mainLoop = StartRoutine(MainLoop());
  ReviveBodies();
  EnemyParent::Revive();
}

// MainLoop has no step for Inactive.
void HuntingMonster::PlayerWin() {
  state = State::Inactive;
  EnemyParent::PlayerWin();
}

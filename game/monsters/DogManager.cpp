/*
 * Adds a patrol clock and two flags, meatFound and checkPlayerLocation, to the hunt of
 * HuntingMonster. The meat message and Update raise the flags; DoPatrol polls them and ends its
 * step with the next state set, and Distracted makes the same meat test outside that loop. DoEat
 * leads back to patrolling, while DoAttack stops the main loop and plays the catch to its end.
 */
#include "game/monsters/DogManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/common/GameSession.h"
#include "game/match/PlayedView.h"
#include "game/common/Messenger.h"
#include "game/match/ScreenFader.h"
#include "game/monsters/FloorManager.h"

namespace {
constexpr float kZoomFieldOfView = 35.f;  // degrees
const engine::WaitForSeconds kStepPoll{0.1f};
}  // namespace

void DogManager::Register(engine::ComponentRegistry& registry) {
  RegisterBaseFields(registry.Register<DogManager>("DogManager"));
}

void DogManager::Start() {
  subscriptions_.Add<&DogManager::MeatFound>(Messages::MEAT_CONSUMED, this);
  // The difficulty indexes the table unchecked, so its value must stay within 0 to 4.
  maxPatrolTime = kMaxPatrolTime[static_cast<size_t>(GameSession::difficulty)];
  ResetPatrolTime();
  HuntingMonster::Start();
}

void DogManager::Update() {
  HuntingMonster::Update();
  // No state is tested here: the clock also runs outside a patrol, and a flag raised then waits
  // until DoPatrol reads it.
  if (engine::Time::Now() - patrolTime > maxPatrolTime) {
    checkPlayerLocation = true;
    ResetPatrolTime();
  }
}

void DogManager::ResetPatrolTime() { patrolTime = engine::Time::Now(); }

void DogManager::MeatFound() { meatFound = true; }

void DogManager::GoForTheMeatPiece(engine::Transform& meat) { SendAgentTo(meat.Position()); }

engine::Routine DogManager::DoPatrol() {
  if (anim) anim->SetTrigger("walk");
  // The dog stands until the path to the new target is ready, and only then gets its patrol speed.
  agent->SetSpeed(0.f);
  FindNewTarget();
  co_await StartRoutine(WaitForPath());
  agent->SetSpeed(patrolSpeed);
  while (true) {
    // The order of the tests is their priority: meat comes before a door, a door before the sight
    // of the player, and the time limit last.
    if (meatFound) {
      meatFound = false;
      state = State::Eating;
      ResetPatrolTime();
      co_return;
    }
    if (TakeDoorFlag()) {
      ResetPatrolTime();
      co_return;
    }
    if (RaycastPlayer()) {
      state = State::Chasing;
      ResetPatrolTime();
      co_return;
    }
    // The state and the patrol clock stay as they are, so the limit spans several patrol targets
    // in a row.
    if (TargetReached()) co_return;
    if (checkPlayerLocation) {
      checkPlayerLocation = false;
      state = State::CheckLastKnownLocation;
      co_return;
    }
    co_await kStepPoll;
  }
}

bool DogManager::Distracted() {
  if (!meatFound) return false;
  // Clearing the flag makes one meal of it, even if several meat messages came before this test.
  meatFound = false;
  state = State::Eating;
  return true;
}

void DogManager::OnChaseBegins() {
  agent->SetSpeed(chaseSpeed);
  if (anim) anim->SetTrigger("run");
}

void DogManager::OnDoorBreaksOff() { ResetPatrolTime(); }

engine::Routine DogManager::DoEat() {
  co_await engine::WaitForSeconds{0.25f};
  if (anim) anim->SetTrigger("eat");
  HoldStill();
  Tell("eat", {{"position", Where()}});
  co_await engine::WaitForSeconds{3.f};
  auto* floors = engine::FindObjectOfType<FloorManager>();
  // The floor is looked up after the wait, so it counts where the player is when the sound is due,
  // not when the meal began.
  if (floors && floors->isEnemyOnTheSameFloor && playerT) engine::Audio::Groups().PlayAt("DogFx", *playerT, 1.f, "eat");
  co_await engine::WaitForSeconds{4.f};
  Tell("eaten", {{"position", Where()}});
  state = State::Patrolling;
  ReleaseStop();
  agent->SetSpeed(patrolSpeed);
}

engine::Routine DogManager::DoAttack() {
  if (playerT) engine::Audio::Groups().PlayAt("DogFx", *playerT, 1.f, "attack");
  isPlayerDead = true;
  SetCatcher(true);
  Messenger::Post(Messages::DEATH);
  Tell("caught");
  Messenger::Post(Messages::INPUT_OFF);
  // Stopped before the first wait below, so the loop cannot begin another step during the catch.
  StopRoutine(mainLoop);  // this step lives on without it
  if (PlayedView() == cam::fps) {
    SpawnBloodOnView();
    DisableFirstPersonCamera();
  }
  StandOverThePlayer();
  HideJoystick();
  SetBodyDying(true);
  SpawnBloodOnBody();
  if (anim) anim->SetTrigger("attack");
  StartRoutine(ResetTrigger("attack"));
  ZoomTo(kZoomFieldOfView);
  StartFollowMonsterFace();
  co_await engine::WaitForSeconds{0.5f};
  if (ScreenFader* fader = ScreenFader::Instance()) fader->fadeIn = false;
  co_await engine::WaitForSeconds{0.4f};
}

// The plain death camera of every monster: the dog looks at the player's heart, lowered.
engine::Routine DogManager::FollowMonsterFace() { return EnemyParent::FollowMonsterFace(); }

// Undoes the SetBodyDying(true) of DoAttack.
void DogManager::ReviveBodies() { SetBodyDying(false); }

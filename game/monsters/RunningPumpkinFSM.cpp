/*
 * Runs the pumpkin as a state machine made of coroutines. Start resolves the references and calls
 * Activate, which draws a node and starts MainLoop; that loop awaits one routine per state, and
 * each of these sets `state` to choose its successor before it ends. Sound runs beside the loop as
 * a routine of its own, restarted by StartSound and ended by StopSound. A tap reaches the machine
 * through the flag pumpkinJustPickedUp, which the message observer sets and DoSitting consumes.
 * Start does not activate the machine without an agent, nodes and a player, so the state routines
 * use `agent` untested.
 */
#include "game/monsters/RunningPumpkinFSM.h"

#include <array>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/match/PlayerManager.h"
#include "game/monsters/FloorManager.h"

namespace {
constexpr const char* kSoundGroup = "Halloween";
constexpr std::array kTriggers{"run", "sit", "wait"};
const engine::WaitForSeconds kPathPoll{0.2f};
}  // namespace

void RunningPumpkinFSM::Register(engine::ComponentRegistry& registry) {
  registry.Register<RunningPumpkinFSM>("RunningPumpkinFSM")
      .Field("agent", &RunningPumpkinFSM::agent)
      .Field("animator", &RunningPumpkinFSM::animator)
      .Field("pickUpCollider", &RunningPumpkinFSM::pickUpCollider)
      .Field("playerRaycastLayers", &RunningPumpkinFSM::playerRaycastLayers)
      .Field("raycastOrigin", &RunningPumpkinFSM::raycastOrigin)
      .Field("runningProbingDelay", &RunningPumpkinFSM::runningProbingDelay);
}

void RunningPumpkinFSM::Start() {
  engine::GameObject& self = GetGameObject();
  if (GameSession::mode != Mode::HALLOWEEN) {
    self.SetActive(false);
    return;
  }
  if (!animator) animator = self.GetComponentInChildren<engine::Animator>();
  if (!agent) agent = self.GetComponent<engine::NavMeshAgent>();
  for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node")) nodes.emplace_back(node);
  if (!pickUpCollider) pickUpCollider = self.GetComponent<engine::BoxCollider>();
  if (pickUpCollider) pickUpCollider->SetEnabled(false);
  // With "Default" in the mask, an object on that layer in front of the player takes the hit, and
  // RaycastPlayer then reports no sight.
  if (playerRaycastLayers == 0) playerRaycastLayers = engine::LayerMask::GetMask({"Default", "LocalPlayer"});
  if (!raycastOrigin) raycastOrigin = &GetTransform();
  if (PlayerManager* players = PlayerManager::Instance()) {
    if (engine::GameObject* heart = players->Heart()) playerHeart = &heart->GetTransform();
    if (engine::GameObject* player = players->Player()) playerT_ = &player->GetTransform();
  }
  if (!agent || nodes.empty() || !playerT_) {
    engine::EventLog::Error("the running pumpkin cannot run", {{"object", self.Name()},
                                                                 {"agent", static_cast<bool>(agent)},
                                                                 {"nodes", nodes.size()},
                                                                 {"player", static_cast<bool>(playerT_)},
                                                                 {"done", "it stays where it is"}});
    return;
  }
  Activate();
}

void RunningPumpkinFSM::OnDestroy() {
  // Covers a pumpkin destroyed while seated, when DoSitting does not get as far as its own removal
  // and the messenger would keep a pointer to a dead object.
  Messenger::RemoveObserver<&RunningPumpkinFSM::PumpkinPickedUp>(Messages::PUMPKIN_PICKED_UP, this);
}

void RunningPumpkinFSM::Activate() {
  // Waiting merely stops the agent, so the node drawn here remains the destination from burst to
  // burst; DoSitting draws the next one.
  FindNewTarget();
  state = State::WaitingForPlayer;
  StopRoutine(mainLoop_);
  mainLoop_ = StartRoutine(MainLoop());
}

// Just raises a flag that DoSitting acts on when it next resumes, so two taps before then count as
// one.
void RunningPumpkinFSM::PumpkinPickedUp() { pumpkinJustPickedUp = true; }

void RunningPumpkinFSM::FindNewTarget() {
  if (nodes.empty() || !agent) return;
  const auto& node = nodes[engine::Random::Range(0, static_cast<int>(nodes.size()))];
  if (node) agent->SetDestination(node->GetTransform().Position());
}

bool RunningPumpkinFSM::RaycastPlayer() {
  if (!playerHeart || !raycastOrigin) return false;
  const engine::Vector3 origin = raycastOrigin->Position();
  dirVector = playerHeart->Position() - origin;
  if (dirVector.SqrMagnitude() < 1e-8f) return false;
  hit = engine::Physics::Raycast(origin, dirVector, kSightDistance, playerRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore);
  return hit && hit->collider && hit->GetGameObject().Layer() == engine::LayerMask::NameToLayer("LocalPlayer");
}

engine::Routine RunningPumpkinFSM::MainLoop() {
  while (true) {
    // The order of the tests lets a finished run go on to sitting or waiting in the same pass,
    // while a return to Running is taken up on the next frame.
    if (state == State::Running) co_await StartRoutine(DoRunning());
    if (state == State::Sitting) co_await StartRoutine(DoSitting());
    if (state == State::WaitingForPlayer) co_await StartRoutine(DoWaitingForPlayer());
    co_await engine::NextFrame{};
  }
}

engine::Routine RunningPumpkinFSM::DoWaitingForPlayer() {
  StartSound("pumpkinSit");
  agent->SetIsStopped(true);
  FireTrigger("wait");
  Tell("wait");
  while (true) {
    // Both sides are squared: a player 1.9 m away gives 3.61, which is below 4 and wakes it, while
    // at exactly 2 m it still waits.
    if (SquaredDistanceToPlayer() < kWakeDistanceSquared) {
      StopSound();
      state = State::Running;
      co_return;
    }
    // Turned about the vertical only, so it never tips over towards the player's eyes.
    if (playerT_) {
      engine::Vector3 toPlayer = playerT_->Position();
      toPlayer.y = GetTransform().Position().y;
      GetTransform().LookAt(toPlayer);
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine RunningPumpkinFSM::DoRunning() {
  // The agent is held still until its path is ready, because the loop below starts by testing the
  // remaining distance, which means nothing for a pending path.
  agent->SetIsStopped(true);
  co_await engine::NextFrame{};
  while (agent->PathPending()) co_await kPathPoll;
  agent->SetIsStopped(false);
  StartSound("pumpkinRun");
  FireTrigger("run");
  Tell("run");
  float running = 0.f;
  while (true) {
    // Arrival is tested before the burst time, so a pumpkin that reaches the node just as its time
    // runs out sits down instead of waiting.
    if (agent->RemainingDistance() < kSitDistance) {
      state = State::Sitting;
      break;
    }
    if (running > kBurstSeconds) {
      state = State::WaitingForPlayer;
      break;
    }
    co_await engine::WaitForSeconds{runningProbingDelay};
    // Adds up the requested delays, not measured time, so runningProbingDelay has to be above zero
    // for a burst to end by time.
    running += runningProbingDelay;
  }
  StopSound();
}

engine::Routine RunningPumpkinFSM::DoSitting() {
  agent->SetIsStopped(true);
  FireTrigger("sit");
  if (pickUpCollider) pickUpCollider->SetEnabled(true);
  Messenger::AddObserver<&RunningPumpkinFSM::PumpkinPickedUp>(Messages::PUMPKIN_PICKED_UP, this);
  Tell("sit");
  while (!pumpkinJustPickedUp) co_await engine::NextFrame{};
  if (pickUpCollider) pickUpCollider->SetEnabled(false);
  Messenger::RemoveObserver<&RunningPumpkinFSM::PumpkinPickedUp>(Messages::PUMPKIN_PICKED_UP, this);
  // Cleared once the observer is gone, so the next time it sits it waits for a new tap.
  pumpkinJustPickedUp = false;
  FireTrigger("run");
  FindNewTarget();
  state = State::Running;
}

// Heard only where the player could notice it: on the player's floor or in sight.
engine::Routine RunningPumpkinFSM::Sound(std::string variation) {
  // Remembers whether the sound was started, so a pass acts on a change and does not restart the
  // sound every second.
  bool playing = false;
  while (true) {
    auto* floors = engine::FindObjectOfType<FloorManager>();
    const bool sameFloor = floors && floors->GetFloor(GetTransform().Position()) == floors->GetPlayerFloor();
    if (sameFloor || RaycastPlayer()) {
      if (!playing) engine::Audio::Groups().PlayFollowing(kSoundGroup, GetTransform(), 1.f, variation);
      playing = true;
    } else if (playing) {
      engine::Audio::Groups().StopGroup(kSoundGroup);
      playing = false;
    }
    co_await engine::WaitForSeconds{kSoundPoll};
  }
}

void RunningPumpkinFSM::StartSound(std::string variation) {
  StopRoutine(sound_);
  sound_ = StartRoutine(Sound(std::move(variation)));
}

void RunningPumpkinFSM::StopSound() {
  StopRoutine(sound_);
  engine::Audio::Groups().StopGroup(kSoundGroup);
}

void RunningPumpkinFSM::FireTrigger(const char* trigger) {
  if (!animator) return;
  // A trigger the animator has not consumed yet would otherwise stay set and could fire after the
  // new one.
  for (const char* each : kTriggers) animator->ResetTrigger(each);
  animator->SetTrigger(trigger);
}

float RunningPumpkinFSM::SquaredDistanceToPlayer() const {
  // Infinity is below no threshold, so a pumpkin whose player is gone keeps waiting.
  if (!playerT_) return std::numeric_limits<float>::infinity();
  return (GetTransform().Position() - playerT_->Position()).SqrMagnitude();
}

void RunningPumpkinFSM::Tell(std::string_view event) const {
  if (!engine::EventLog::IsOpen()) return;
  const engine::Vector3 at = GetTransform().Position();
  engine::EventLog::Write("pumpkin", {{"object", GetGameObject().Name()}, {"event", event}, {"position", {at.x, at.y, at.z}}});
}

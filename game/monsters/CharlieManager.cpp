/*
 * Runs the portal patrol on top of the common hunting behaviour. DoPatrol draws a pair of portals,
 * sends the agent to the first one's entry point and hands PortalTrip on as the step that follows;
 * PortalTrip then runs CharliePortalTravel twice, once in and once out. The portal list is
 * refilled at start and in each Update, and its size decides between the portal behaviour and the
 * base class's. entryPoint is shared state: DoPatrol sets it for the walk, and PortalTrip must set
 * it again before the way out, which reads it.
 */
#include "game/monsters/CharlieManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "game/common/Messenger.h"
#include "game/match/PlayedView.h"
#include "game/match/ScreenFader.h"
#include "game/monsters/CharliePortal.h"

namespace {
constexpr float kZoomFieldOfView = 40.f;  // degrees

// Draws at random until the result differs from `unlike`, so the list must hold some other object
// or the loop does not end. A null `unlike` rules out no portal, as on the first patrol, when none
// has been left yet.
engine::GameObject* Draw(const std::vector<engine::Ref<engine::GameObject>>& from, const engine::GameObject* unlike) {
  engine::GameObject* drawn = nullptr;
  do {
    drawn = from[engine::Random::Range(0, static_cast<int>(from.size()))].Get();
  } while (drawn == unlike);
  return drawn;
}
}  // namespace

void CharlieManager::Register(engine::ComponentRegistry& registry) {
  RegisterBaseFields(registry.Register<CharlieManager>("CharlieManager"))
      .Field("baseTransparency", &CharlieManager::baseTransparency);
}

void CharlieManager::Start() {
  // The list is filled before the base start runs, because the overrides CanHunt and DoPatrol
  // choose their behaviour by its size.
  CollectPortals();
  SetCharlieTransparency(1.f);
  if (anim) anim->SetTrigger("idle");
  HuntingMonster::Start();
  if (!HasPortalPair())
    engine::Report(*this).Error("the level has {} portal(s), not two; it walks between the patrol nodes instead",
                                portals.size());
}

void CharlieManager::Update() {
  CollectPortals();
  HuntingMonster::Update();
}

void CharlieManager::CollectPortals() {
  portals.clear();
  for (engine::GameObject* portal : engine::GameObject::FindGameObjectsWithTag("portal")) portals.emplace_back(portal);
}

// Gives null both for an empty reference and for an object without the component, so callers need
// a single check.
CharliePortal* CharlieManager::PortalOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<CharliePortal>() : nullptr;
}

bool CharlieManager::CanHunt() {
  // Asks EnemyParent directly, passing over HuntingMonster's own condition: a pair of portals is
  // enough to hunt, and that condition counts only without one.
  if (!EnemyParent::CanHunt()) return false;
  return HasPortalPair() || HuntingMonster::CanHunt();
}

void CharlieManager::SetCharlieTransparency(float a) const {
  // The value is a shader global, not a property of one material. Half-way through a fade, with
  // the default base, it is 0.6 * 0.5 = 0.3.
  engine::Shader::SetGlobalFloat(kTransparency, baseTransparency * a);
}

void CharlieManager::GetPortalsPair() {
  // The order matters, since the second draw excludes the result of the first. With just two
  // portals A and B, a trip from A to B leaves B as the previous one, so the next walk goes to A
  // again and comes out at B.
  targetWalkingPortal = Draw(portals, previousTeleportingPortal.Get());
  targetTeleportingPortal = Draw(portals, targetWalkingPortal.Get());
  if (CharliePortal* next = PortalOf(targetTeleportingPortal)) next->isNext = true;
}

engine::Routine CharlieManager::DoPatrol() {
  if (!HasPortalPair()) return HuntingMonster::DoPatrol();
  GetPortalsPair();
  CharliePortal* walking = PortalOf(targetWalkingPortal);
  if (!walking) return NoStep();  // gone since the draw: the next pass draws again
  entryPoint = &walking->GetEntryPoint();
  target = entryPoint;
  SendAgentTo(entryPoint->Position());
  return PatrolToTarget([this] { return PortalTrip(); });
}

engine::Routine CharlieManager::NoStep() { co_return; }

// Six seconds in which Charlie neither sees the player nor reacts to doors.
engine::Routine CharlieManager::PortalTrip() {
  // The travel writes the position itself, so the agent stays off until both halves are over.
  agent->SetEnabled(false);
  Tell("portal-in", {{"portal", targetWalkingPortal ? targetWalkingPortal->Name() : ""}});
  if (targetWalkingPortal)
    co_await StartRoutine(CharliePortalTravel(&GetTransform(), &targetWalkingPortal->GetTransform(), true, kTripSeconds));
  // If the second portal has gone meanwhile, the way out is skipped and Charlie becomes visible
  // again where the first half ended.
  if (CharliePortal* next = PortalOf(targetTeleportingPortal)) {
    next->isNext = false;
    entryPoint = &next->GetEntryPoint();
    // The way out starts from Charlie's current position, so the move to the second portal has to
    // come before it.
    GetTransform().SetPosition(targetTeleportingPortal->GetTransform().Position());
    Tell("portal-out", {{"portal", targetTeleportingPortal->Name()}});
    co_await StartRoutine(
        CharliePortalTravel(&GetTransform(), &targetTeleportingPortal->GetTransform(), false, kTripSeconds));
  }
  previousTeleportingPortal = targetTeleportingPortal;
  agent->SetEnabled(true);
  SetCharlieTransparency(1.f);
  state = State::Patrolling;
}

engine::Routine CharlieManager::CharliePortalTravel(engine::Ref<engine::Transform> charlie,
                                                    engine::Ref<engine::Transform> portal, bool intoThePortal,
                                                    float duration) {
  // The references are taken by value, so the routine keeps its own copies across its waits.
  if (!charlie || !portal) co_return;
  engine::Vector3 start = charlie->Position();
  engine::Vector3 end = portal->Position();
  if (intoThePortal) {
    end.y = start.y;
  } else {
    // On the way out the portal's position is only a fallback for a missing entry point. Start and
    // end both take the height of the mesh near the end point: from a portal at height 1.5 to an
    // entry point over ground at 0.1, the whole step is made at 0.1.
    end = entryPoint ? entryPoint->Position() : end;
    const auto ground = engine::Navigation::SamplePosition(end, kEntrySampleRadius);
    const float height = ground ? ground->position.y : end.y;
    start.y = end.y = height;
    charlie->SetPosition(start);
  }
  // Start and end may coincide, which leaves no direction to face.
  if ((end - start).SqrMagnitude() > 1e-6f) charlie->LookAt(end);
  for (float t = 0.f; t <= duration; t += engine::Time::DeltaTime()) {
    const float progress = std::clamp(t / duration, 0.f, 1.f);
    // Charlie may have been destroyed during the frame just waited for.
    if (!charlie) co_return;
    charlie->SetPosition(engine::Vector3::Lerp(start, end, progress));
    SetCharlieTransparency(intoThePortal ? 1.f - progress : progress);
    co_await engine::NextFrame{};
  }
  // The last pass of the loop usually falls short of the full duration, so the exact end position
  // and fade are set here.
  if (charlie) charlie->SetPosition(end);
  SetCharlieTransparency(intoThePortal ? 0.f : 1.f);
}

engine::Vector3 CharlieManager::ChaseTarget() const {
  return playerHeart ? playerHeart->Position() : HuntingMonster::ChaseTarget();
}

engine::Routine CharlieManager::DoAttack() {
  // The death is announced and the main loop stopped before the camera work, and the screen fader
  // is touched only two seconds after the zoom. Two more seconds pass before the step ends.
  isPlayerDead = true;
  SetCatcher(true);
  Messenger::Post(Messages::DEATH);
  Tell("caught");
  StopRoutine(mainLoop);  // this step lives on without it
  state = State::Inactive;
  Messenger::Post(Messages::INPUT_OFF);
  if (PlayedView() == cam::fps) DisableFirstPersonCamera();
  StandOverThePlayer();
  HideJoystick();
  if (anim) anim->SetTrigger("attack");
  StartRoutine(ResetTrigger("attack"));
  if (playerT) engine::Audio::Groups().PlayAt("Enemy", *playerT, 1.f, "charlieShout");
  ZoomTo(kZoomFieldOfView);
  StartFollowMonsterFace();
  co_await engine::WaitForSeconds{1.f};
  co_await engine::WaitForSeconds{1.f};
  if (ScreenFader* fader = ScreenFader::Instance()) fader->fadeIn = false;
  co_await engine::WaitForSeconds{2.f};
}

void CharlieManager::BeginDeathCamera() {
  // Blood on the view belongs to the first-person camera only, while the blood on the body is
  // spawned for every view, after the base class has begun its death camera.
  if (PlayedView() == cam::fps) SpawnBloodOnView();
  HuntingMonster::BeginDeathCamera();
  SpawnBloodOnBody();
}

std::optional<engine::Vector3> CharlieManager::RevivePlace() const {
  if (!HasPortalPair()) return HuntingMonster::RevivePlace();
  engine::GameObject* farthest = FarthestFromPlayer(portals);
  auto* portal = farthest ? farthest->GetComponent<CharliePortal>() : nullptr;
  // No place is given when the farthest object carries the tag but not the component.
  if (!portal) return std::nullopt;
  return portal->GetEntryPoint().Position();
}

void CharlieManager::ReviveBodies() {
  SetCharlieTransparency(1.f);  // a catch by another monster may have stopped a trip half-way
  HuntingMonster::ReviveBodies();
}

/*
 * Handles the pointers that go down in a frame in two passes. CastTouches tries the touches in
 * order and reports on each one that began; PointerRoute then takes at most one press and may
 * overwrite that finger's report. The index of the touch that started an interaction passes from
 * the first to the second, which keeps one touch from acting twice.
 */
#include "game/world/InteractionManager.h"

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/common/Messenger.h"
#include "game/world/Interactable.h"

namespace {

constexpr const char* kLayer = "Interactable";
constexpr const char* kBlockerTag = "InteractableBlocker";

// Divides pixels by the screen size to get viewport shares: (960, 540) on a 1920 x 1080 screen
// becomes (0.5, 0.5).
engine::Ray RayThrough(engine::Camera& camera, engine::Vector2 screenPoint) {
  const engine::Vector2 screen = engine::Screen::Size();
  return camera.ViewportPointToRay({screenPoint.x / screen.x, screenPoint.y / screen.y, 0.f});
}

// The touch that acts as the pointer: one that began while no earlier finger is still down.
std::optional<int> PointerTouch() {
  // Fingers just lifted are passed over, while one still held ends the search: Ended then Began
  // gives index 1, Moved then Began gives none.
  for (int i = 0; i < engine::Input::TouchCount(); ++i) {
    const engine::TouchPhase phase = engine::Input::GetTouch(i).phase;
    if (phase == engine::TouchPhase::Began) return i;
    if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void InteractionManager::Awake() {
  // An interaction cut off by leaving the last scene must not block this one.
  Interactable::InteractionEnd();
  subscriptions_.Add<&InteractionManager::InputOff>(Messages::INPUT_OFF, this);
  subscriptions_.Add<&InteractionManager::InputOn>(Messages::INPUT_ON, this);
}

void InteractionManager::Start() {
  layerMask = engine::LayerMask::GetMask({kLayer});
  mainCamera = engine::Camera::Main();
}

// Looks the camera up again whenever the reference is empty; the result can still be null, so
// callers check it.
engine::Camera* InteractionManager::Camera() {
  // The player rig may come after this object wakes.
  if (!mainCamera) mainCamera = engine::Camera::Main();
  return mainCamera.Get();
}

void InteractionManager::Update() {
  std::vector<TapReport> reports;
  // The cast is an argument of this call, so it has finished filling reports before the pointer
  // route starts.
  PointerRoute(CastTouches(reports), reports);
  // A frame without reports leaves the previous ones and their frame number in place.
  if (reports.empty()) return;
  reports_ = std::move(reports);
  reportFrame_ = engine::Time::FrameCount();
}

std::optional<int> InteractionManager::CastTouches(std::vector<TapReport>& reports) {
  bool stopped = false;  // a touch reached a prop: later touches of the frame are not looked at
  std::optional<int> interacted;
  for (int i = 0; i < engine::Input::TouchCount(); ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    if (touch.phase != engine::TouchPhase::Began) continue;
    engine::Camera* camera = Camera();
    if (!isInputOn || stopped || !camera) {
      const TapOutcome why = !isInputOn ? TapOutcome::InputOff : stopped ? TapOutcome::Skipped : TapOutcome::NoCamera;
      reports.push_back({touch.fingerId, why, {}, false});
      continue;
    }
    reports.push_back(CastTouch(touch, *camera));
    const TapOutcome outcome = reports.back().outcome;
    // A miss or a blocker passes the turn on. Every other outcome, even TooSoon or Busy, uses up
    // the frame, so at most one touch can be the interacting one.
    stopped = outcome != TapOutcome::OutOfReach && outcome != TapOutcome::Blocked;
    if (outcome == TapOutcome::Interacted) interacted = i;
  }
  return interacted;
}

TapReport InteractionManager::CastTouch(const engine::Touch& touch, engine::Camera& camera) {
  TapReport report{touch.fingerId, TapOutcome::OutOfReach, {}, false};
  const engine::Ray ray = RayThrough(camera, touch.position);
  const auto hit = engine::Physics::SphereCast(ray.origin, kCastRadius, ray.direction, kReach, layerMask);
  if (!hit) return report;
  engine::GameObject& object = hit->GetGameObject();
  report.reached = &object;
  if (object.CompareTag(kBlockerTag)) {
    report.outcome = TapOutcome::Blocked;
    return report;
  }
  const double now = engine::Time::Now();
  auto* target = object.GetComponent<Interactable>();
  // Checked before the missing target, so an untappable object hit within the window reports
  // TooSoon. The bound is inclusive: after an interaction at 10.0 s, a tap at 10.25 s is still too
  // soon.
  if (now - lastInteraction <= kDebounce) {
    report.outcome = TapOutcome::TooSoon;
  } else if (!target) {
    report.outcome = TapOutcome::NothingToTap;
  } else {
    // Set before the outcome is known, so a tap that finds the prop Busy restarts the 0.25 s
    // window as well.
    lastInteraction = now;
    report.outcome = target->TryInteract() ? TapOutcome::Interacted : TapOutcome::Busy;
  }
  return report;
}

void InteractionManager::PointerRoute(std::optional<int> interactedTouch, std::vector<TapReport>& reports) {
  int pointerId = kMousePointer;
  engine::Vector2 at;
  // Both values are indices into this frame's touches. A mouse press takes precedence; otherwise
  // the pointer touch counts unless the cast has just interacted with it.
  const std::optional<int> touch = PointerTouch();
  if (engine::Input::GetMouseButtonDown(0)) {
    at = engine::Input::MousePosition();
  } else if (touch && touch != interactedTouch) {
    const engine::Touch pointer = engine::Input::GetTouch(*touch);
    pointerId = pointer.fingerId;
    at = pointer.position;
  } else {
    return;
  }
  engine::Camera* camera = Camera();
  if (!camera) return;
  const engine::Ray ray = RayThrough(*camera, at);
  // Unlike the cast, this ray runs to the far clip plane, hits trigger colliders and covers the
  // layers the camera draws, so anything in front of a prop can take the press.
  const auto hit = engine::Physics::Raycast(ray.origin, ray.direction, camera->farClipPlane,
                                            camera->cullingMask & engine::Physics::kDefaultRaycastLayers,
                                            engine::QueryTriggerInteraction::Collide);
  if (!hit) return;
  engine::GameObject& object = hit->GetGameObject();
  bool acted = false;
  for (Interactable* prop : object.GetComponents<Interactable>()) {
    if (!prop->AcceptsPointer()) continue;
    prop->Clicked();
    acted = true;
  }
  // With no prop accepting the press, the cast's report for this finger stands.
  if (!acted) return;
  const TapReport report{pointerId, TapOutcome::Interacted, &object, true};
  // Keeps one report per pointer: a finger the cast logged as OutOfReach becomes Interacted here,
  // while a pointer without an entry is appended below.
  for (TapReport& r : reports)
    if (r.pointerId == pointerId) {
      r = report;
      return;
    }
  reports.push_back(report);
}

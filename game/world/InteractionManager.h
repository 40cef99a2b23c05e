#pragma once
// Turns touches into taps: each frame, the first touch that began and whose cast from the main
// camera reaches a prop on the "Interactable" layer (radius 0.1, 1.7 m) gets that prop's
// TryInteract, at most once every 0.25 s; a prop tagged "InteractableBlocker" in front passes
// the turn to the next touch. INPUT_OFF and INPUT_ON switch this off and on.
//
// It also runs the pointer route: a mouse press, or a touch that begins while no other finger
// is down, that lands on a prop whose AcceptsPointer holds calls its Clicked directly; never
// for a touch with which the cast has just started an interaction, so one touch makes one
// interaction at most.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "game/common/CustomSingleton.h"
#include "game/common/Subscriptions.h"

// What became of a pointer that went down; kept so that play scripts and tests can say why a
// tap did nothing.
enum class TapOutcome {
  Interacted,    // an interaction started, or the pointer route used the prop
  Busy,          // the prop was reached while another interaction ran
  TooSoon,       // within 0.25 s of the last interaction the cast started
  NothingToTap,  // the object reached is no Interactable
  Blocked,       // an "InteractableBlocker" stood in front
  OutOfReach,    // nothing on the "Interactable" layer within reach
  InputOff,      // touch interaction is switched off
  Skipped,       // an earlier touch of the same frame reached a prop
  NoCamera,      // the scene has no main camera to cast from
};

struct TapReport {
  int pointerId = 0;  // the touch's finger id, or InteractionManager::kMousePointer
  TapOutcome outcome = TapOutcome::OutOfReach;
  engine::Ref<engine::GameObject> reached;
  bool byPointer = false;  // the pointer route acted rather than the cast
};

class InteractionManager : public CustomSingleton<InteractionManager> {
 public:
  static constexpr int kMousePointer = -1;
  static constexpr float kReach = 1.7f;       // m along the ray
  static constexpr float kCastRadius = 0.1f;  // m
  static constexpr double kDebounce = 0.25;   // s of game time

  int layerMask = 0;
  engine::Ref<engine::Camera> mainCamera;
  bool isInputOn = true;
  double lastInteraction = 0.0;  // game time of the last interaction the cast started

  void Awake() override;
  void Start() override;
  void Update() override;

  void InputOn() { isInputOn = true; }
  void InputOff() { isInputOn = false; }

  // The pointers that went down in frame ReportFrame(), the last frame that had any.
  const std::vector<TapReport>& Reports() const { return reports_; }
  int ReportFrame() const { return reportFrame_; }

 private:
  engine::Camera* Camera();
  // The index of the touch with which the cast started an interaction this frame, if any.
  std::optional<int> CastTouches(std::vector<TapReport>& reports);
  TapReport CastTouch(const engine::Touch& touch, engine::Camera& camera);
  void PointerRoute(std::optional<int> interactedTouch, std::vector<TapReport>& reports);

  std::vector<TapReport> reports_;
  int reportFrame_ = -1;
  Subscriptions subscriptions_;
};

/*
 * Turns touches into axis values for the enabled sticks, which share one list that OnEnable adds
 * to and OnDisable removes from. ProcessAll works on that list in passes: held sticks follow their
 * finger, free ones may take a touch that has just begun, and those holding a finger then feed
 * their axes. Finger and value are reset together by Release.
 */
#include "engine/input/Joystick.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/input/ScreenPlacement.h"

namespace engine {

namespace {
std::vector<Ref<Joystick>>& Live() {
  static std::vector<Ref<Joystick>> live;
  return live;
}
}  // namespace

void Joystick::OnEnable() { Live().emplace_back(this); }

void Joystick::OnDisable() {
  Release();
  std::erase_if(Live(), [this](const Ref<Joystick>& j) { return !j || j.Get() == this; });
}

Vector2 Joystick::Centre() const {
  if (auto* placement = GetGameObject().GetComponent<ScreenPlacement>()) return placement->ScreenPosition();
  const Vector3 p = GetTransform().Position();
  return {p.x, p.y};
}

void Joystick::SetCentre(Vector2 screenPoint) {
  if (auto* placement = GetGameObject().GetComponent<ScreenPlacement>()) {
    placement->SetScreenPosition(screenPoint);
    return;
  }
  const Vector3 p = GetTransform().Position();
  GetTransform().SetPosition({screenPoint.x, screenPoint.y, p.z});
}

void Joystick::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // ProcessAll skips a stick that is off, so a finger still held would otherwise keep its last
  // value.
  if (!interactable) Release();
}

void Joystick::SetRegion(Vector2 min, Vector2 max) {
  regionMin_ = min;
  regionMax_ = max;
}

void Joystick::Release() {
  finger_.reset();
  value_ = {};
}

Vector2 Joystick::ValueAt(Vector2 screenPoint) const {
  // A radius of 0 or a dead zone of 1 would make one of the divisions below divide by zero.
  if (radius_ <= 0.f || deadZone_ >= 1.f) return {};
  // With radius 100 and dead zone 0.1, a touch 55 pixels to the right has distance 0.55 and
  // strength 0.45 / 0.9 = 0.5, giving (0.5, 0). Beyond the radius the distance is capped at 1.
  const Vector2 offset = (screenPoint - Centre()) / radius_;
  const float distance = offset.Magnitude();
  if (distance <= deadZone_) return {};
  // Rescaled past the dead zone, so the value grows from 0 rather than jumping to it.
  const float strength = (std::min(distance, 1.f) - deadZone_) / (1.f - deadZone_);
  return offset.Normalized() * strength;
}

bool Joystick::Follow(const InputState& state) {
  const Touch* touch = state.FindTouch(*finger_);
  if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
    Release();
    return false;
  }
  value_ = ValueAt(touch->position);
  return true;
}

bool Joystick::TryTake(const InputState& state, const std::vector<int>& taken) {
  const Vector2 screen = state.ScreenSize();
  for (int i = 0; i < state.TouchCount(); ++i) {
    const Touch touch = state.GetTouch(i);
    // A finger that slides onto the stick after its first frame is not taken.
    if (touch.phase != TouchPhase::Began || std::ranges::find(taken, touch.fingerId) != taken.end()) continue;
    if (dynamic_) {
      const Vector2 p{touch.position.x / screen.x, touch.position.y / screen.y};
      if (p.x < regionMin_.x || p.x > regionMax_.x || p.y < regionMin_.y || p.y > regionMax_.y) continue;
      // The centre moves before ValueAt runs, so the value is measured from the touch itself.
      SetCentre(touch.position);
    } else if (Vector2::Distance(touch.position, Centre()) > radius_) {
      continue;
    }
    finger_ = touch.fingerId;
    value_ = ValueAt(touch.position);
    return true;
  }
  return false;
}

void Joystick::Feed(InputState& state) const {
  state.FeedAxis(horizontalAxis_, value_.x);
  state.FeedAxis(verticalAxis_, value_.y);
}

void Joystick::ProcessAll(InputState& state) {
  auto& live = Live();
  std::erase_if(live, [](const Ref<Joystick>& j) { return !j; });
  std::vector<Joystick*> sticks;
  for (auto& ref : live)
    if (ref->interactable_) sticks.push_back(ref.Get());
  // Held fingers first, so a stick never takes a finger another one is following.
  std::vector<int> taken;
  for (Joystick* stick : sticks)
    if (stick->finger_ && stick->Follow(state)) taken.push_back(*stick->finger_);
  // A stick whose finger lifted in the pass above is free again here and may take a new touch in
  // the same frame. Where two sticks overlap, the one earlier in the list gets the finger.
  for (Joystick* stick : sticks)
    if (!stick->finger_ && stick->TryTake(state, taken)) taken.push_back(*stick->finger_);
  for (Joystick* stick : sticks)
    if (stick->finger_) stick->Feed(state);
}

}  // namespace engine

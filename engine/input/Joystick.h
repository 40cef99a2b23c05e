#pragma once
// The on-screen stick of the touch controls. A touch that begins on it (within `radius` of its
// centre) drives two axes, -1 to 1, until the finger lifts. The dynamic variant instead takes
// a touch that begins anywhere in its region of the screen and recentres there, staying where
// the finger last put it.
//
// The centre is the object's screen position (see ScreenPlacement). The values feed Input's
// axes each frame before Update, so game code may read either the stick or Input::GetAxis.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ComponentRegistry;
class InputState;

class Joystick final : public Component {
 public:
  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }
  Vector2 Direction() const { return value_; }
  bool IsHeld() const { return finger_.has_value(); }
  Vector2 Centre() const;
  void SetCentre(Vector2 screenPoint);

  bool Interactable() const { return interactable_; }
  // Off lets go of the touch and reads 0 until switched on again.
  void SetInteractable(bool interactable);
  bool Dynamic() const { return dynamic_; }
  void SetDynamic(bool dynamic) { dynamic_ = dynamic; }
  float Radius() const { return radius_; }
  void SetRadius(float pixels) { radius_ = pixels; }
  float DeadZone() const { return deadZone_; }
  void SetDeadZone(float fraction) { deadZone_ = fraction; }
  // Of the screen, 0 to 1 on each side: where a touch may start the dynamic stick.
  void SetRegion(Vector2 min, Vector2 max);

  void OnEnable() override;
  void OnDisable() override;

  // Runs every live stick on this frame's touches; a finger drives one stick at most.
  static void ProcessAll(InputState& state);

 private:
  friend void RegisterInputComponents(ComponentRegistry& registry);

  // Follows the held finger; false once it has lifted.
  bool Follow(const InputState& state);
  bool TryTake(const InputState& state, const std::vector<int>& taken);
  void Release();
  Vector2 ValueAt(Vector2 screenPoint) const;
  void Feed(InputState& state) const;

  float radius_ = 100.f;   // pixels
  float deadZone_ = 0.1f;  // of the radius; nearer the centre reads 0
  bool dynamic_ = false;
  Vector2 regionMin_{0.f, 0.f};
  Vector2 regionMax_{0.5f, 1.f};
  bool interactable_ = true;
  std::string horizontalAxis_ = "Horizontal";
  std::string verticalAxis_ = "Vertical";
  std::optional<int> finger_;
  Vector2 value_;
};

}  // namespace engine

#pragma once
// The monster-view camera of one monster: where it sits on the screen (side by side when two or
// three monsters hunt) and on while the player looks through the monster's eyes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/common/Subscriptions.h"

namespace engine {
class ComponentRegistry;
}

class EnemyCameraSettings : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  // Viewport values: `shift` is the x of the double mode; `shift2`, `bb`, `cc`, `dd` the x, y,
  // width and height of the triple mode. Fractions of the screen.
  float shift = 0.f;
  float shift2 = 0.f;
  float bb = 0.f;
  float cc = 1.f;
  float dd = 1.f;

  void Start() override;

  void EnemyVision(bool on);

  static void Register(engine::ComponentRegistry& registry);

 private:
  Subscriptions subscriptions_;
};

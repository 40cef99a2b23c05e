#pragma once
// In the endless mode a pickup that was taken comes back, but never before the player's eyes:
// hidden and untouchable, it waits until a test (every 60 s) finds the player on another floor.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Transform;
}

struct EndlessReturn {
  static constexpr float kTestSeconds = 60.f;

  engine::Ref<engine::MeshRenderer> renderer;
  engine::Ref<engine::Collider> collider;

  void Hide() { Show(false); }
  void Show(bool shown);
  // Shows the pickup again once the player's heart is on another floor than `pickup`; with
  // `testAtOnce` the first test comes now, otherwise after the first wait.
  engine::Routine ComeBack(const engine::Transform& pickup, bool testAtOnce);
};

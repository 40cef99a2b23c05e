/*
 * Places the monster-view camera by the number of hunters when the level starts, then switches it
 * on and off with each GHOST_VISION message. The place is chosen once, so a later change of
 * GameSession::enemy does not move it.
 */
#include "game/monsters/EnemyCameraSettings.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "game/common/GameSession.h"

void EnemyCameraSettings::Register(engine::ComponentRegistry& registry) {
  registry.Register<EnemyCameraSettings>("EnemyCameraSettings")
      .Field("cam", &EnemyCameraSettings::cam)
      .Field("shift", &EnemyCameraSettings::shift)
      .Field("shift2", &EnemyCameraSettings::shift2)
      .Field("bb", &EnemyCameraSettings::bb)
      .Field("cc", &EnemyCameraSettings::cc)
      .Field("dd", &EnemyCameraSettings::dd);
}

void EnemyCameraSettings::Start() {
  if (engine::Camera* camera = cam.Get()) {
    switch (GameSession::enemy) {
      // With shift 0.5 the view starts at the middle of the screen.
      case Enemy::Double: camera->rect = {shift, 0.f, 1.f, 1.f}; break;
      case Enemy::Enemy_D1: camera->rect = {shift2, bb, cc, dd}; break;
      default: camera->rect = {}; break;
    }
  } else {
    engine::Report(*this).Warning("no camera set; the monster view shows nothing");
  }
  // Subscribed even without a camera; EnemyVision looks the camera up on each message and then
  // does nothing.
  subscriptions_.Add<&EnemyCameraSettings::EnemyVision>(Messages::GHOST_VISION, this);
}

void EnemyCameraSettings::EnemyVision(bool on) {
  if (engine::Camera* camera = cam.Get()) camera->SetEnabled(on);
}

#include "game/monsters/BloodHitSpawner.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kYawOffset = 270.f;  // degrees: the effects are authored facing +X
}

void BloodHitSpawner::Register(engine::ComponentRegistry& registry) {
  registry.Register<BloodHitSpawner>("BloodHitSpawner").Field("BloodFX", &BloodHitSpawner::BloodFX);
}

void BloodHitSpawner::AssignHitPoint(engine::GameObject* target, engine::Vector3 offset) {
  if (!target || BloodFX.empty()) return;
  const engine::Vector3 point = target->GetTransform().Position() + offset;
  engine::Vector3 direction = point - GetTransform().Position();
  // The player camera hits itself: no direction, so the effect keeps the plain turn.
  direction = direction.SqrMagnitude() > 1e-12f ? direction.Normalized() : engine::Vector3::Zero();
  const float angle = std::atan2(direction.x, direction.z) * engine::kRad2Deg;
  if (effectIdx < 0 || effectIdx >= static_cast<int>(BloodFX.size())) effectIdx = 0;  // a list shortened since
  engine::Instantiate(BloodFX[effectIdx], point, engine::Quaternion::Euler(0.f, angle + kYawOffset, 0.f));
  ++activeBloods;
  effectIdx = (effectIdx + 1) % static_cast<int>(BloodFX.size());
}

/*
 * Start switches the whole object off unless the enemy is Custom; LateUpdate then writes one fixed
 * local rotation over the frame's animated pose.
 */
#include "game/monsters/ForceKrasueJawToShut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/GameSession.h"

namespace {
constexpr engine::Vector3 kShut{89.09388f, 259.6379f, 169.2304f};  // degrees
}  // namespace

void ForceKrasueJawToShut::Start() {
  if (GameSession::enemy != Enemy::Custom) GetGameObject().SetActive(false);
}

void ForceKrasueJawToShut::LateUpdate() { GetTransform().SetLocalEulerAngles(kShut); }

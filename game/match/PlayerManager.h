#pragma once
// Cached lookups of the player's objects in a level. Each is found by its tag on first use and
// found again once the cached object is gone.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/common/CustomSingleton.h"

class PlayerManager : public CustomSingleton<PlayerManager> {
 public:
  engine::GameObject* Player() { return Lookup(player_, "Player"); }
  engine::GameObject* PlayerCamera() { return Lookup(playerCamera_, "MainCamera"); }
  // A point inside the player used for distances, floors and lines of sight.
  engine::GameObject* Heart() { return Lookup(heart_, "Heart"); }

 private:
  static engine::GameObject* Lookup(engine::Ref<engine::GameObject>& cache, const char* tag);

  engine::Ref<engine::GameObject> player_;
  engine::Ref<engine::GameObject> playerCamera_;
  engine::Ref<engine::GameObject> heart_;
};

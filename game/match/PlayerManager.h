#pragma once
// Cached lookups of the player's objects in a level. Each is found on first use and found
// again once the cached one is gone.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/player/ControllerEventHandler.h"
#include "game/common/CustomSingleton.h"

class PlayerManager : public CustomSingleton<PlayerManager> {
 public:
  engine::GameObject* Player() { return Lookup(player_, "Player"); }
  engine::GameObject* PlayerCamera() { return Lookup(playerCamera_, "MainCamera"); }
  // A point inside the player used for distances, floors and lines of sight.
  engine::GameObject* Heart() { return Lookup(heart_, "Heart"); }
  // The first-person controller's event handler anywhere in the scene; null in scenes
  // without the controller.
  engine::ControllerEventHandler* playerHandler();

 private:
  static engine::GameObject* Lookup(engine::Ref<engine::GameObject>& cache, const char* tag);

  engine::Ref<engine::GameObject> player_;
  engine::Ref<engine::GameObject> playerCamera_;
  engine::Ref<engine::GameObject> heart_;
  engine::Ref<engine::ControllerEventHandler> playerHandler_;
};

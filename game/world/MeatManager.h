#pragma once
// The player's meat in dog mode: counts the pieces picked up and throws one ahead of the
// player when the meat button is pressed.
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/common/CustomSingleton.h"
#include "game/common/Subscriptions.h"

namespace engine {
class ComponentRegistry;
}

class MeatManager : public CustomSingleton<MeatManager> {
 public:
  static constexpr float kThrowForce = 150.f;  // newtons, for one physics step

  int meatCounter = 0;
  engine::PrefabRef meat;  // the thrown piece
  engine::Ref<engine::Transform> playerT;
  bool firstTime = true;

  void Start() override;

  // Observer of MEAT_COLLECTED.
  void CollectMeat();
  int GetAvailableMeat() const { return meatCounter; }
  // The meat button: throws a piece when there is one.
  void LeaveMeat();

  static void Register(engine::ComponentRegistry& registry);

 private:
  engine::Routine ThrowSound();

  Subscriptions subscriptions_;
};

#pragma once
// The custom monster speaking with the voice the player recorded. Off in the scene; the
// monster's own voice (EnemySounds) hands over to it when a recording exists. It does not
// react to the monster view.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/common/Subscriptions.h"

namespace engine {
class ComponentRegistry;
}

class EnemyCustomSounds : public engine::Component {
 public:
  float interval = 3.3f;               // seconds between lines
  double lastMonsterSoundStart = 0.0;  // seconds since start-up
  double lastBreathSoundStart = 0.0;
  engine::Ref<engine::Transform> enemyT;
  engine::Ref<engine::Transform> playerT;
  std::string soundGroupName = "CustomKrasue";
  bool isActive = false;

  void Start() override;
  void Update() override;

  void Activate();

  static void Register(engine::ComponentRegistry& registry);

 private:
  Subscriptions subscriptions_;
};

#pragma once
// The voice of a monster object: silent until the monster wakes, then it speaks on the player's
// floor and makes the player breathe when close. While the player looks through the monster's
// eyes it is heard from anywhere. With a recorded voice for the custom monster, that voice
// (EnemyCustomSounds) speaks instead.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/common/Subscriptions.h"

namespace engine {
class ComponentRegistry;
}

class EnemyCustomSounds;

class EnemySounds : public engine::Component {
 public:
  std::string soundVariationName;  // the voice's sound group
  float interval = 4.2f;           // seconds between lines
  engine::Ref<engine::Transform> playerT;
  engine::Ref<EnemyCustomSounds> enemyCustomSounds;
  engine::Ref<engine::Transform> enemyT;
  bool isActive = false;
  double lastMonsterSoundStart = 0.0;  // seconds since start-up
  double lastBreathSoundStart = 0.0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Activate();
  void EnemyVision(bool on);

  static void Register(engine::ComponentRegistry& registry);

 private:
  void ChooseVoiceByName();
  Subscriptions subscriptions_;
};

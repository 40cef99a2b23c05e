#pragma once
// Keeps the Krasue's jaw shut under the custom monster's mask, whatever the animation does.
// Switched off against any other monster.
#include "engine/core/Component.h"

class ForceKrasueJawToShut : public engine::Component {
 public:
  void Start() override;
  void LateUpdate() override;
};

#pragma once
// Ends the game as soon as its object starts: a scene that is only a way out.
#include "engine/core/Component.h"

class Quit : public engine::Component {
 public:
  void Start() override;
};

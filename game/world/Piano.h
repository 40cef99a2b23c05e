#pragma once
// A piano that plays a few notes when tapped; the touch cast is its only route, and it keeps
// the interaction for 0.2 s.
#include "engine/core/Routine.h"
#include "game/world/Interactable.h"

class Piano : public Interactable {
 public:
  static constexpr float kHold = 0.2f;  // s

  void Clicked() override;

 private:
  engine::Routine Play();
};

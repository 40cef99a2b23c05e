#pragma once
// The seated pumpkin's tap: each of the first two raises the win screen's coin multiplier by
// one (to 2, then 3), says so on the feedback label and sends the pumpkin off again. Later taps
// count for nothing.
#include <string>

#include "game/world/Interactable.h"

namespace engine {
class ComponentRegistry;
}

class RunningPumpkinPickup final : public Interactable {
 public:
  static constexpr int kCountedPickups = 2;

  int multiplier = 1;
  int num = 0;  // taps so far

  void Clicked() override;

  static void Register(engine::ComponentRegistry& registry);

 private:
  std::string label_;
};

#pragma once
// The prison's way out: once the bag target is reached a tap marks the prison as escaped (the
// preference "prison", which unlocks its car) and leaves for the menu; before that a tap does
// nothing and writes nothing. It posts no win: the prison is the first run's way in, not a
// match with a result.
#include "game/world/Interactable.h"

namespace engine {
class ComponentRegistry;
}

class DOOREXIT2 : public Interactable {
 public:
  static constexpr const char* kEscapedKey = "prison";

  void Clicked() override;

  static void Register(engine::ComponentRegistry& registry);

 private:
  bool left_ = false;
};

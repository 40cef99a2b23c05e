#pragma once
// The Krasue: wanders between random patrol nodes, chases the player it sees, walks to where
// the player is when it loses sight, and catches a player whose heart comes within √2 m of its
// sight point. A revive sends it back on patrol from the node farthest from the player.
#include "game/monsters/HuntingMonster.h"

namespace engine {
class ComponentRegistry;
}

class KrasueManager final : public HuntingMonster {
 public:
  static void Register(engine::ComponentRegistry& registry);
};

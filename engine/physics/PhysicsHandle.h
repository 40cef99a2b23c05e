#pragma once
#include <cstdint>

namespace engine::detail {
class WorldImpl;
}

namespace engine {

// A component's entry in a physics world. The world clears it when the entry goes, so a set
// handle always names a live entry.
struct PhysicsHandle {
  detail::WorldImpl* world = nullptr;
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsSet() const { return world != nullptr; }
};

}  // namespace engine

#pragma once
// Walks through a few lines of the demo scene, one every `interval` seconds, then quits.
// Each run is counted in the preference store, so a second run shows that data persists.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

class DemoNarrator : public engine::Component {
 public:
  std::vector<std::string> lines;
  float interval = 0.5f;

  void Start() override;
  static void Register(engine::ComponentRegistry& registry);

 private:
  engine::Routine Narrate();
};

#pragma once

namespace engine {

class ComponentRegistry;

// Animator and Animation, with the fields scene files may set.
void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace engine

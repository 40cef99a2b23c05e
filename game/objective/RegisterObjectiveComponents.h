/*
 * Declares the single call that registers the objective components; a forward declaration of the
 * registry is enough for its reference parameter.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterObjectiveComponents(engine::ComponentRegistry& registry);

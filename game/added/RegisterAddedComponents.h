/*
 * Declares the function that registers the added content's components.
 */
#pragma once
namespace engine {
class ComponentRegistry;
}

void RegisterAddedComponents(engine::ComponentRegistry& registry);

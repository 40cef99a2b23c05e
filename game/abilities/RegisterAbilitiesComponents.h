/*
 * Declares the function that receives the component registry; the forward declaration spares
 * includers an engine header.
 */
#pragma once
namespace engine {
class ComponentRegistry;
}

void RegisterAbilitiesComponents(engine::ComponentRegistry& registry);

#pragma once
namespace engine {
class ComponentRegistry;
}

// The advertising glue, which pays rewards of the match and so stands above it.
void RegisterAdsComponents(engine::ComponentRegistry& registry);

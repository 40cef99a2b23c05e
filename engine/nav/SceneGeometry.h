#pragma once
// The walkable geometry of a scene, taken from its physics colliders.
#include "engine/nav/NavMeshSource.h"

namespace engine {

class Scene;

// The world triangles of every active static collider of the scene (one on an object with no
// Rigidbody on it or above it) that is not a trigger, leaving out the objects whose layer is in
// `skipLayers`. Colliders of inactive objects are left out: they are not in the level yet.
NavMeshSource CollectStaticGeometry(Scene& scene, int skipLayers = 0, const NavMeshSettings& settings = {});

}  // namespace engine

#include "engine/nav/SceneGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace engine {

NavMeshSource CollectStaticGeometry(Scene& scene, int skipLayers, const NavMeshSettings& settings) {
  NavMeshSource source;
  source.settings = settings;
  const auto skipped = static_cast<unsigned>(skipLayers);
  for (const auto& object : scene.Objects()) {
    const GameObject& go = *object;
    // Activity flags, not live colliders: the first agent may ask while the scene is still
    // waking, before later objects' colliders have had their OnEnable.
    if (go.IsDestroyed() || !go.ActiveInHierarchy()) continue;
    const int layer = go.Layer();
    if (layer >= 0 && layer < LayerMask::kCount && (skipped >> layer) & 1u) continue;
    for (const Collider* collider : go.GetComponents<Collider>())
      if (collider->Enabled() && !collider->isTrigger && !collider->AttachedRigidbody())
        collider->AppendWorldTriangles(source.triangles);
  }
  return source;
}

}  // namespace engine

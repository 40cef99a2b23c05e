#pragma once
// A headless engine with its null renderer, the fixtures' materials and shaders, and quick ways
// to place cameras and renderers.
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderAssets.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

inline const std::filesystem::path kRenderFixtures = HORROR_RENDER_FIXTURES;

class RenderTest : public EngineTest {
 protected:
  // Also forgets materials that earlier tests may have changed.
  RenderTest() {
    RenderAssets::SetContentFolder(kRenderFixtures);
    Null().RecordFrames();
  }

  NullRenderer& Null() { return *NullRenderer::Current(); }
  const RenderFrame& Frame() { return Null().LastFrame(); }

  Camera& MakeCamera(const std::string& name, float depth) {
    Camera& camera = GameObject::Create(name).AddComponent<Camera>();
    camera.depth = depth;
    return camera;
  }
  MeshRenderer& MakeRenderer(const std::string& name, const std::string& material, int layer = 0) {
    GameObject& object = GameObject::Create(name);
    object.SetLayer(layer);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = "Cube";
    renderer.SetSharedMaterial(RenderAssets::FindMaterial(material));
    return renderer;
  }
};

}  // namespace engine::testing

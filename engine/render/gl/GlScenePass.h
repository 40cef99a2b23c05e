#pragma once
// One camera's picture: its clear, what it sees (opaque nearest first, the sky behind them, the
// rims of highlighted meshes, then blended farthest first, each with the lights that reach it),
// the pictures on its view and its overlays.
#include <epoxy/gl.h>

#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/Frustum.h"
#include "engine/render/gl/GlMeshes.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlScreenPass.h"
#include "engine/render/gl/GlTextures.h"

namespace engine::gl {

struct GlDevice {
  GlProgram scene;
  GlProgram cutout;  // the scene's program for alpha-tested materials
  GlProgram sky;
  GlProgram outline;
  GlProgram onView;
  GlMeshes meshes;
  GlTextures textures;
  GlScreenPass screen;
  GLuint skyVao = 0;
  GLuint skyBuffer = 0;
};

class GlScenePass {
 public:
  GlScenePass(GlDevice& device, const RenderFrame& frame) : device_(device), frame_(frame) {}

  // Into the camera's target, or the screen's framebuffer when it has none.
  void Draw(const CameraRecord& camera, GLuint screenFramebuffer);

 private:
  struct Item {
    const GlMesh* mesh = nullptr;
    const DrawRecord* draw = nullptr;
    size_t slot = 0;
    Matrix4x4 model;
    Aabb bounds;
    float distance = 0.f;
    bool blended = false;
    bool onView = false;  // a picture on the view (shaders::kOnView)
    bool cutout = false;  // alpha-tested: drawn with the program that may discard
  };
  using Items = std::vector<Item>::iterator;

  void Clear(const CameraRecord& camera);
  void DrawSky(const CameraRecord& camera, const Matrix4x4& viewProjection);
  std::vector<Item> Collect(const CameraRecord& camera, const Frustum& frustum, Vector3 eye);
  void DrawScene(const CameraRecord& camera, Items begin, Items opaqueEnd, Items blendedEnd,
                 const Matrix4x4& viewProjection, Vector3 eye, float aspect);
  GlProgram& ProgramFor(const Item& item);
  void DrawItem(const Item& item);
  void DrawOutlines(Items begin, Items end, const Matrix4x4& viewProjection, float aspect);
  void DrawOnView(Items begin, Items end, float aspect);
  void SetMaterial(GlProgram& program, const Item& item);
  void BindMainTexture(GlProgram& program, const DrawRecord& draw, size_t slot);
  // The factor of the drawn alpha that the shader's description names (1 when none).
  float AlphaScale(const DrawRecord& draw, const std::string& shader, size_t slot) const;
  void SetLights(GlProgram& program, const Item& item);
  void SetSceneWide(const Matrix4x4& viewProjection, Vector3 eye);

  GlDevice& device_;
  const RenderFrame& frame_;
  GlProgram* inUse_ = nullptr;
};

}  // namespace engine::gl

#pragma once
// The meshes on the device: each mesh that RenderAssets finds (a primitive or a model) uploaded
// once, on first use. A name it does not find draws nothing.
#include <epoxy/gl.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine::gl {

struct GlMesh {
  GLuint vao = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
  Vector3 boundsMin;
  Vector3 boundsMax;
};

class GlMeshes {
 public:
  GlMeshes() = default;
  GlMeshes(const GlMeshes&) = delete;
  GlMeshes& operator=(const GlMeshes&) = delete;
  ~GlMeshes();

  const GlMesh* Find(const std::string& meshName);

 private:
  // Nothing for a name that has no mesh, so that it is looked for once.
  std::map<std::string, std::optional<GlMesh>, std::less<>> meshes_;
};

}  // namespace engine::gl

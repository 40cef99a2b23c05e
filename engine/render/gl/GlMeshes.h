#pragma once
// The meshes on the device: each built-in primitive uploaded once, on first use. A mesh name
// that is neither a primitive nor known is logged once and draws nothing.
#include <epoxy/gl.h>

#include <array>
#include <optional>
#include <string>

#include "engine/core/LogOnce.h"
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
  std::array<std::optional<GlMesh>, 6> primitives_;
  LogOnce log_;
};

}  // namespace engine::gl

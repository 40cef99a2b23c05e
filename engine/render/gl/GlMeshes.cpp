/*
 * Uploads meshes to the device on first request and hands out pointers to the stored records. Find
 * looks in the map, asks RenderAssets on a miss and stores the outcome either way. The map owns
 * the GL objects until the destructor deletes them, so a GL context must be current both in Find
 * and at destruction.
 */
#include "engine/render/gl/GlMeshes.h"

#include <cstddef>

#include "engine/render/MeshData.h"
#include "engine/render/RenderAssets.h"

namespace engine::gl {

namespace {

GlMesh Upload(const MeshData& data) {
  GlMesh mesh;
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  mesh.boundsMin = data.boundsMin;
  mesh.boundsMax = data.boundsMax;
  glGenVertexArrays(1, &mesh.vao);
  glBindVertexArray(mesh.vao);
  glGenBuffers(1, &mesh.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &mesh.indexBuffer);
  // The vertex array records this binding, so the array must be bound already, and must be unbound
  // before the index buffer is.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  // Each attribute remembers the buffer bound to GL_ARRAY_BUFFER at this call, so the vertex
  // buffer has to be bound first. The last argument is a byte offset into that buffer, not an
  // address.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glBindVertexArray(0);
  return mesh;
}

}  // namespace

GlMeshes::~GlMeshes() {
  for (auto& [name, mesh] : meshes_) {
    if (!mesh) continue;
    glDeleteVertexArrays(1, &mesh->vao);
    glDeleteBuffers(1, &mesh->vertexBuffer);
    glDeleteBuffers(1, &mesh->indexBuffer);
  }
}

const GlMesh* GlMeshes::Find(const std::string& meshName) {
  auto it = meshes_.find(meshName);
  if (it == meshes_.end()) {
    std::optional<GlMesh> uploaded;
    if (auto data = RenderAssets::FindMesh(meshName)) uploaded = Upload(*data);
    // A miss is stored too, so a mesh that turns up later under this name is not noticed by this
    // object.
    it = meshes_.emplace(meshName, uploaded).first;
  }
  // A std::map does not move its elements and none is erased here, so the pointer holds until this
  // object is destroyed.
  return it->second ? &*it->second : nullptr;
}

}  // namespace engine::gl

#pragma once
// Meshes of model files (glTF 2.0: NAME.gltf with its buffers embedded or beside it, or NAME.glb).
// The triangle primitives of the file's first mesh become one mesh in the engine's own terms:
// glTF's right-handed space turns left-handed by mirroring X, so +Y stays up and the model's
// front (+Z) faces forward; triangles are rewound clockwise and v runs up. Node transforms,
// materials, skins and morph targets are not read. Missing normals are made from the faces.
#include <filesystem>
#include <optional>

#include "engine/render/MeshData.h"

namespace engine {

// Nothing when the file cannot be read, is no glTF, or holds no triangles: one error line says
// which file and why.
std::optional<MeshData> LoadModelMesh(const std::filesystem::path& file);

}  // namespace engine

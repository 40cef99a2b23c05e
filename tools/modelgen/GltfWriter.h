#pragma once
// One mesh of triangles as a glTF 2.0 file: a .gltf with its buffer embedded, or a .glb. The
// document stays open to change before it is written, so that tests can spoil it on purpose.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace modelgen {

// In glTF's own terms: right-handed, +Y up, the front facing +Z, metres.
struct GltfMesh {
  std::string name{};
  std::vector<std::array<float, 3>> positions{};
  std::vector<std::array<float, 3>> normals{};    // none, or one a position
  std::vector<std::array<float, 2>> texCoords{};  // none, or one a position; v down
  std::vector<uint32_t> indices{};                // counter-clockwise seen from the front; none: unindexed
  int indexComponentType = 0;                     // 5121, 5123 or 5125; 0: the smallest that holds them
};

struct GltfFile {
  nlohmann::json document;
  std::vector<uint8_t> buffer;
};

GltfFile BuildGltf(const GltfMesh& mesh);
// The buffer as a base64 data URI in buffers[0], unless the document already names a uri.
std::string GltfText(const GltfFile& file);
// The binary container: the document, then the buffer as its BIN chunk.
std::string GlbBytes(const GltfFile& file);

}  // namespace modelgen

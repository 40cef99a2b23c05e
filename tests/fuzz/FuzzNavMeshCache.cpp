// The navigation-mesh cache beside a scene. The checksum and the source hash are fixed up first,
// so every input reaches the tiles: they only find accidents, a crafted file passes them.
#include <cstring>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr size_t kHashAt = 12;  // after the magic and the format

uint64_t Fnv1a(const std::vector<std::byte>& bytes, size_t length) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (size_t i = 0; i < length; ++i) hash = (hash ^ static_cast<uint8_t>(bytes[i])) * 0x100000001b3ull;
  return hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::Quiet(), true);
  (void)quiet;
  if (size < kHashAt + 16) return 0;
  std::vector<std::byte> bytes(reinterpret_cast<const std::byte*>(data),
                               reinterpret_cast<const std::byte*>(data) + size);
  uint64_t hash = 0;
  std::memcpy(&hash, bytes.data() + kHashAt, sizeof hash);
  const uint64_t sum = Fnv1a(bytes, size - 8);
  std::memcpy(bytes.data() + size - 8, &sum, sizeof sum);
  auto mesh = engine::NavMesh::FromCacheBytes(bytes, hash, "fuzz.navmesh");
  if (!mesh) return 0;
  // A mesh that loads answers every question without reading outside itself.
  const engine::Vector3 a{0.f, 0.f, 0.f}, b{5.f, 0.f, 5.f};
  (void)mesh->SamplePosition(a, 50.f);
  (void)mesh->CalculatePath(a, b);
  (void)mesh->CalculatePath(b, {-20.f, 3.f, 12.f});
  (void)mesh->MoveAlongSurface(a, b);
  return 0;
}

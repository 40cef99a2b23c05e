// The cached build beside a scene: a header naming the source it was built from, Detour's tile
// data as it lies in memory, and a checksum over all of it. This machine wrote it and this
// machine reads it, so the bytes are native-endian.
//
//   "HNAVMESH"  u32 format  u64 source hash  settings (6 f32, i32)
//   origin (3 f32)  tile width, depth (2 f32)  max tiles (i32)  tile count (i32)
//   per tile: i32 byte count, bytes
//   u64 FNV-1a of everything before it
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Report.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/NavMeshImpl.h"
#include "engine/nav/detail/TileCheck.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "HNAVMESH";
constexpr uint32_t kCacheFormat = 1;
// No level comes near this (the Mansion's is 30 kB); a larger file is damage, not data.
constexpr uintmax_t kMaxFileBytes = uintmax_t{64} << 20;

class Writer {
 public:
  template <class T>
  void Put(const T& value) {
    Bytes(&value, sizeof value);
  }
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const std::byte*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }
  std::vector<std::byte>& Data() { return bytes_; }

 private:
  std::vector<std::byte> bytes_;
};

// Reads from a buffer; every read past the end fails and leaves the reader failed.
class Reader {
 public:
  explicit Reader(std::span<const std::byte> bytes) : bytes_(bytes) {}

  template <class T>
  bool Get(T& value) {
    return Bytes(&value, sizeof value);
  }
  bool Bytes(void* out, size_t size) {
    if (failed_ || size > bytes_.size() - at_) {
      failed_ = true;
      return false;
    }
    std::memcpy(out, bytes_.data() + at_, size);
    at_ += size;
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }
  size_t Left() const { return bytes_.size() - at_; }

 private:
  std::span<const std::byte> bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};

void PutSettings(Writer& w, const NavMeshSettings& s) {
  for (float f : {s.agentRadius, s.agentHeight, s.maxClimb, s.maxSlope, s.cellSize, s.cellHeight}) w.Put(f);
  w.Put(s.tileSize);
}

bool GetSettings(Reader& r, NavMeshSettings& s) {
  return r.Get(s.agentRadius) && r.Get(s.agentHeight) && r.Get(s.maxClimb) && r.Get(s.maxSlope) && r.Get(s.cellSize) &&
         r.Get(s.cellHeight) && r.Get(s.tileSize);
}

std::optional<std::vector<std::byte>> ReadWhole(const std::filesystem::path& file) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxFileBytes) return std::nullopt;
  std::vector<std::byte> bytes(static_cast<size_t>(size));
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

bool AllFinite(std::initializer_list<float> values) {
  return std::all_of(values.begin(), values.end(), [](float f) { return std::isfinite(f); });
}

// Adds every tile the reader holds; the reason at the first one that is not whole.
std::optional<std::string> AddTiles(Reader& r, int tileCount, dtNavMesh& mesh) {
  for (int i = 0; i < tileCount; ++i) {
    int32_t size = 0;
    if (!r.Get(size) || size <= 0 || static_cast<size_t>(size) > r.Left())
      return fmt::format("has a tile {} whose length is damaged", i);
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(size), DT_ALLOC_PERM));
    if (!data) return "cannot be held in memory";
    r.Bytes(data, static_cast<size_t>(size));
    if (auto why = CheckTile(std::span(data, static_cast<size_t>(size)), mesh.getParams()->maxPolys)) {
      dtFree(data);
      return fmt::format("has a damaged tile {}: {}", i, *why);
    }
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(data);
      return fmt::format("has a tile {} that does not fit the mesh", i);
    }
  }
  return std::nullopt;
}

}  // namespace

bool NavMesh::Save(const std::filesystem::path& file) const {
  const dtNavMesh& mesh = *impl_->mesh;
  const dtNavMeshParams& params = *mesh.getParams();
  Writer w;
  w.Bytes(kMagic.data(), kMagic.size());
  w.Put(kCacheFormat);
  w.Put(impl_->sourceHash);
  PutSettings(w, impl_->settings);
  for (float f : params.orig) w.Put(f);
  w.Put(params.tileWidth);
  w.Put(params.tileHeight);
  w.Put(static_cast<int32_t>(params.maxTiles));
  w.Put(static_cast<int32_t>(TileCount()));
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (!tile || !tile->header) continue;
    w.Put(static_cast<int32_t>(tile->dataSize));
    w.Bytes(tile->data, static_cast<size_t>(tile->dataSize));
  }
  w.Put(Fnv1a(w.Data()));

  // Runs at once (tests, benchmarks) share the cache folder: the write goes through a
  // temporary of this process's own.
  if (auto error = WriteFileAtomically(
          file, std::string_view(reinterpret_cast<const char*>(w.Data().data()), w.Data().size()))) {
    Report("navigation").Warning("cannot write the cached mesh: {}", *error);
    return false;
  }
  return true;
}

std::optional<NavMesh> NavMesh::Load(const std::filesystem::path& file, uint64_t expectedHash) {
  const auto bytes = ReadWhole(file);
  if (!bytes) return Report("navigation").Fail(std::nullopt, "the cached mesh {} cannot be read; it is rebuilt", file.string());
  return FromCacheBytes(*bytes, expectedHash, file.string());
}

std::optional<NavMesh> NavMesh::FromCacheBytes(std::span<const std::byte> bytes, uint64_t expectedHash,
                                               std::string_view what) {
  auto refuse = [&](std::string_view why) -> std::optional<NavMesh> {
    return Report("navigation").Fail(std::nullopt, "the cached mesh {} {}; it is rebuilt", what, why);
  };
  if (bytes.size() < kMagic.size() + sizeof(uint64_t)) return refuse("is too short");
  const auto body = bytes.first(bytes.size() - sizeof(uint64_t));
  uint64_t checksum = 0;
  std::memcpy(&checksum, bytes.data() + body.size(), sizeof checksum);
  if (Fnv1a(body) != checksum) return refuse("is damaged (checksum mismatch)");

  Reader r(body);
  std::array<char, kMagic.size()> magic{};
  uint32_t format = 0;
  uint64_t hash = 0;
  if (!r.Bytes(magic.data(), magic.size()) || std::string_view(magic.data(), magic.size()) != kMagic)
    return refuse("is not a navigation mesh");
  if (!r.Get(format) || format != kCacheFormat) return refuse("has another format");
  if (!r.Get(hash) || hash != expectedHash) return refuse("was built from other geometry or settings");

  NavMeshSettings settings;
  float origin[3] = {0.f, 0.f, 0.f};
  float tileWidth = 0.f, tileDepth = 0.f;
  int32_t maxTiles = 0, tileCount = 0;
  if (!GetSettings(r, settings) || !r.Get(origin) || !r.Get(tileWidth) || !r.Get(tileDepth) || !r.Get(maxTiles) ||
      !r.Get(tileCount) || tileCount < 1 || tileCount > maxTiles || !(tileWidth > 0.f) || !(tileDepth > 0.f) ||
      !AllFinite({origin[0], origin[1], origin[2], tileWidth, tileDepth, settings.agentRadius, settings.agentHeight,
                  settings.maxClimb, settings.maxSlope, settings.cellSize, settings.cellHeight}))
    return refuse("has a damaged header");
  DetourMesh mesh = MakeTiledMesh(origin, tileWidth, tileDepth, maxTiles);
  if (!mesh) return refuse("has a damaged header");
  if (auto why = AddTiles(r, tileCount, *mesh)) return refuse(*why);
  if (!r.AtEnd()) return refuse("is longer than its tiles");
  auto impl = Impl::Make(std::move(mesh), settings, hash);
  if (!impl) return refuse("cannot be searched");
  return NavMesh(std::move(impl));
}

}  // namespace engine

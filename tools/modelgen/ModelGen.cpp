// modelgen OUTPUT_FOLDER: writes the props' models (glTF binary) into the folder.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/modelgen/GltfWriter.h"

namespace {

constexpr float kTau = 6.2831853f;

using Vec3 = std::array<float, 3>;

Vec3 Sub(Vec3 a, Vec3 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
Vec3 Unit(Vec3 v) {
  const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return {v[0] / length, v[1] / length, v[2] / length};
}

// One ring of a lathed outline: radius and height (the bag spans -0.5..0.5, as the primitive cube
// it replaces), and how deep the cloth is gathered into pleats there.
struct Ring {
  float radius;
  float y;
  float pleats;
};
using Band = std::vector<Ring>;

// Bottom to top: a full body drawn in at the neck, the cord tied round it, and a gathered tuft.
// Each band has its own vertices, so the creases at the cord stay sharp; where two bands meet
// their rings are the same.
const std::vector<Band> kSack = {
    {{0.30f, -0.50f, 0.00f},
     {0.40f, -0.47f, 0.00f},
     {0.46f, -0.38f, 0.01f},
     {0.48f, -0.24f, 0.02f},
     {0.46f, -0.08f, 0.02f},
     {0.41f, 0.06f, 0.04f},
     {0.31f, 0.17f, 0.07f},
     {0.19f, 0.24f, 0.08f},
     {0.10f, 0.27f, 0.03f}},
    {{0.10f, 0.27f, 0.03f},
     {0.125f, 0.28f, 0.00f},
     {0.13f, 0.30f, 0.00f},
     {0.125f, 0.32f, 0.00f},
     {0.09f, 0.33f, 0.03f}},
    {{0.09f, 0.33f, 0.03f}, {0.14f, 0.40f, 0.18f}, {0.19f, 0.47f, 0.22f}, {0.15f, 0.50f, 0.22f}},
};
constexpr int kAround = 20;
constexpr int kPleats = 5;

Vec3 SackPoint(const Ring& r, int step) {
  const float angle = kTau * static_cast<float>(step % kAround) / kAround;
  // Gathers at the neck, and a slow sag of the body so it does not look turned on a lathe.
  const float radius =
      r.radius * (1.f + r.pleats * std::cos(kPleats * angle) + 0.03f * std::sin(3.f * angle + 9.f * r.y));
  return {radius * std::cos(angle), r.y, radius * std::sin(angle)};
}

float Distance(const Ring& a, const Ring& b) { return std::hypot(b.radius - a.radius, b.y - a.y); }

// One band of the wall, one column more than the steps around so that the seam gets its own
// u = 1. v starts at `vBottom` and falls by `vPerMetre` for each metre up the outline; gives v at
// the band's top.
float AddBand(modelgen::GltfMesh& mesh, const Band& band, float vBottom, float vPerMetre) {
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  const int rings = static_cast<int>(band.size());
  float v = vBottom;
  for (int i = 0; i < rings; ++i) {
    if (i > 0) v -= vPerMetre * Distance(band[i - 1], band[i]);
    for (int j = 0; j <= kAround; ++j) {
      // Smooth normals from the neighbours, wrapping around the seam.
      const Vec3 up = Sub(SackPoint(band[std::min(i + 1, rings - 1)], j), SackPoint(band[std::max(i - 1, 0)], j));
      const Vec3 around = Sub(SackPoint(band[i], j + 1), SackPoint(band[i], j + kAround - 1));
      mesh.positions.push_back(SackPoint(band[i], j));
      mesh.normals.push_back(Unit(Cross(up, around)));
      mesh.texCoords.push_back({static_cast<float>(j) / kAround, v});
    }
  }
  const auto at = [first](int ring, int column) {
    return first + static_cast<uint32_t>(ring * (kAround + 1) + column);
  };
  for (int i = 0; i + 1 < rings; ++i)
    for (int j = 0; j < kAround; ++j)
      mesh.indices.insert(mesh.indices.end(),
                          {at(i, j), at(i + 1, j), at(i, j + 1), at(i, j + 1), at(i + 1, j), at(i + 1, j + 1)});
  return v;
}

// A flat fan over a ring, facing up or down, with its own vertices so that its edge stays sharp.
void AddCap(modelgen::GltfMesh& mesh, const Ring& ring, float normalY, float centreY) {
  const auto centre = static_cast<uint32_t>(mesh.positions.size());
  mesh.positions.push_back({0.f, centreY, 0.f});
  mesh.normals.push_back({0.f, normalY, 0.f});
  mesh.texCoords.push_back({0.5f, 0.5f});
  for (int j = 0; j < kAround; ++j) {
    const Vec3 p = SackPoint(ring, j);
    mesh.positions.push_back(p);
    mesh.normals.push_back({0.f, normalY, 0.f});
    mesh.texCoords.push_back({0.5f + p[0], 0.5f + p[2]});
  }
  for (uint32_t j = 0; j < kAround; ++j) {
    const uint32_t here = centre + 1 + j, next = centre + 1 + (j + 1) % kAround;
    if (normalY < 0.f)
      mesh.indices.insert(mesh.indices.end(), {centre, here, next});
    else
      mesh.indices.insert(mesh.indices.end(), {centre, next, here});
  }
}

// A lathed sack with a flat bottom and a closed tuft; the wall's v runs from the bottom of the
// picture to its top.
modelgen::GltfMesh MoneyBag() {
  modelgen::GltfMesh mesh{.name = "MoneyBag"};
  float length = 0.f;
  for (const Band& band : kSack)
    for (size_t i = 1; i < band.size(); ++i) length += Distance(band[i - 1], band[i]);
  float v = 1.f;
  for (const Band& band : kSack) v = AddBand(mesh, band, v, 1.f / length);
  AddCap(mesh, kSack.front().front(), -1.f, kSack.front().front().y);
  const Ring& top = kSack.back().back();
  AddCap(mesh, top, 1.f, top.y - 0.02f);  // the tuft's top dips a little into its folds
  return mesh;
}

bool Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (out) return true;
  std::fprintf(stderr, "modelgen: cannot write %s\n", file.string().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: modelgen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "modelgen: cannot make %s: %s\n", folder.string().c_str(), ec.message().c_str());
    return 1;
  }
  return Write(folder / "MoneyBag.glb", modelgen::GlbBytes(modelgen::BuildGltf(MoneyBag()))) ? 0 : 1;
}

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

// How a lathed outline is turned: the number of pleats (or facets) around, and how much the
// body sags so that cloth does not look turned on a lathe (0 for glass and stone).
struct Turning {
  int pleats = 5;
  float sag = 0.03f;
};
constexpr Turning kSackTurning{};

Vec3 LathePoint(const Ring& r, int step, const Turning& turning) {
  const float angle = kTau * static_cast<float>(step % kAround) / kAround;
  const float radius = r.radius * (1.f + r.pleats * std::cos(static_cast<float>(turning.pleats) * angle) +
                                   turning.sag * std::sin(3.f * angle + 9.f * r.y));
  return {radius * std::cos(angle), r.y, radius * std::sin(angle)};
}

float Distance(const Ring& a, const Ring& b) { return std::hypot(b.radius - a.radius, b.y - a.y); }

// One band of the wall, one column more than the steps around so that the seam gets its own
// u = 1. v starts at `vBottom` and falls by `vPerMetre` for each metre up the outline; gives v at
// the band's top.
float AddBand(modelgen::GltfMesh& mesh, const Band& band, float vBottom, float vPerMetre, const Turning& turning) {
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  const int rings = static_cast<int>(band.size());
  float v = vBottom;
  for (int i = 0; i < rings; ++i) {
    if (i > 0) v -= vPerMetre * Distance(band[i - 1], band[i]);
    for (int j = 0; j <= kAround; ++j) {
      // Smooth normals from the neighbours, wrapping around the seam.
      const Vec3 up = Sub(LathePoint(band[std::min(i + 1, rings - 1)], j, turning),
                          LathePoint(band[std::max(i - 1, 0)], j, turning));
      const Vec3 around = Sub(LathePoint(band[i], j + 1, turning), LathePoint(band[i], j + kAround - 1, turning));
      mesh.positions.push_back(LathePoint(band[i], j, turning));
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
void AddCap(modelgen::GltfMesh& mesh, const Ring& ring, float normalY, float centreY, const Turning& turning) {
  const auto centre = static_cast<uint32_t>(mesh.positions.size());
  mesh.positions.push_back({0.f, centreY, 0.f});
  mesh.normals.push_back({0.f, normalY, 0.f});
  mesh.texCoords.push_back({0.5f, 0.5f});
  for (int j = 0; j < kAround; ++j) {
    const Vec3 p = LathePoint(ring, j, turning);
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

// The outline's bands turned into one mesh with a flat bottom and top; the wall's v runs from
// the bottom of the picture to its top.
modelgen::GltfMesh Lathed(std::string name, const std::vector<Band>& bands, const Turning& turning, float topDip) {
  modelgen::GltfMesh mesh{.name = std::move(name)};
  float length = 0.f;
  for (const Band& band : bands)
    for (size_t i = 1; i < band.size(); ++i) length += Distance(band[i - 1], band[i]);
  float v = 1.f;
  for (const Band& band : bands) v = AddBand(mesh, band, v, 1.f / length, turning);
  AddCap(mesh, bands.front().front(), -1.f, bands.front().front().y, turning);
  const Ring& top = bands.back().back();
  AddCap(mesh, top, 1.f, top.y - topDip, turning);
  return mesh;
}

// A lathed sack with a closed tuft whose top dips a little into its folds.
modelgen::GltfMesh MoneyBag() { return Lathed("MoneyBag", kSack, kSackTurning, 0.02f); }

// A potion flask: a round belly, a slim neck with a lip, and the cork; -0.5..0.5 high.
const std::vector<Band> kFlask = {
    {{0.16f, -0.50f, 0.f},
     {0.30f, -0.46f, 0.f},
     {0.36f, -0.34f, 0.f},
     {0.37f, -0.20f, 0.f},
     {0.33f, -0.06f, 0.f},
     {0.22f, 0.05f, 0.f},
     {0.11f, 0.12f, 0.f},
     {0.09f, 0.30f, 0.f},
     {0.12f, 0.33f, 0.f},
     {0.12f, 0.36f, 0.f},
     {0.08f, 0.38f, 0.f}},
    {{0.08f, 0.38f, 0.f}, {0.085f, 0.46f, 0.f}, {0.07f, 0.50f, 0.f}},
};
modelgen::GltfMesh PotionBottle() { return Lathed("PotionBottle", kFlask, Turning{.pleats = 0, .sag = 0.f}, 0.f); }

// A tovi: a cut gem of eight facets, a long point below and a short crown above.
const std::vector<Band> kGem = {
    {{0.01f, -0.50f, 0.f}, {0.22f, -0.10f, 0.06f}, {0.34f, 0.10f, 0.08f}},
    {{0.34f, 0.10f, 0.08f}, {0.24f, 0.35f, 0.05f}, {0.12f, 0.50f, 0.f}},
};
modelgen::GltfMesh Tovi() { return Lathed("Tovi", kGem, Turning{.pleats = 8, .sag = 0.f}, 0.f); }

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
  bool written = true;
  for (const modelgen::GltfMesh& mesh : {MoneyBag(), PotionBottle(), Tovi()})
    written = Write(folder / (mesh.name + ".glb"), modelgen::GlbBytes(modelgen::BuildGltf(mesh))) && written;
  return written ? 0 : 1;
}

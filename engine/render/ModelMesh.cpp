/*
 * Turns a glTF file into one MeshData, or into one logged error. Parse reads the file under a size
 * limit and gives tinygltf callbacks that restrict where buffers come from and pass over pictures.
 * FirstMesh then appends the triangle primitives one by one through AddPrimitive, which gets its
 * numbers from an AccessorReader that checks ranges before it reads. Problems found on the way are
 * thrown as ModelError and caught in LoadModelMesh, so a half-built mesh is not returned.
 */
#include "engine/render/ModelMesh.h"

#include "engine/core/Report.h"

#include <spdlog/spdlog.h>
#include <tiny_gltf.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/FileLimit.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A model file, and each buffer file beside it.
constexpr FileLimit kModelLimit{"a model file", 64 * kMebibyte};
// Also the cap on the vertices of the whole mesh. With kMaxStride it keeps stride * count within
// 2^34, which a 64-bit size_t holds without wrapping.
constexpr size_t kMaxElements = size_t{1} << 24;  // of one accessor
constexpr size_t kMaxStride = 1024;               // bytes; glTF allows 252

// What is wrong with the file, said once by LoadModelMesh.
struct ModelError {
  std::string why;
};

// Parser messages can end in line breaks, which would split the log line. The cast is needed
// because isspace is undefined for negative char values.
std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

// A .gltf may keep its buffers in files beside it, never anywhere else on the machine.
bool ReadBesideTheModel(std::vector<unsigned char>* out, std::string* err, const std::string& file, void* folder) {
  // Both paths are normalised before they are compared, so ".." steps inside the name are resolved
  // first. With the folder /m/car, "/m/car/../x.bin" becomes /m/x.bin, whose relative path
  // "../x.bin" starts with ".." and is refused. An empty result means that no relative path
  // exists.
  const fs::path normal = fs::path(file).lexically_normal();
  const fs::path relative = normal.lexically_relative(static_cast<const fs::path*>(folder)->lexically_normal());
  if (relative.empty() || *relative.begin() == "..") {
    if (err) *err += "'" + file + "' is outside the model's folder";
    return false;
  }
  // Checked before the read, because ReadWholeFile loads the whole file into memory.
  if (auto tooLarge = CheckFileSize(file, kModelLimit)) {
    if (err) *err += "'" + file + "' " + *tooLarge;
    return false;
  }
  return tinygltf::ReadWholeFile(out, err, file, nullptr);
}

// Pictures are not drawn from models, so they are not decoded either.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  // True tells tinygltf the image is dealt with; false would fail the load of the whole model.
  return true;
}

tinygltf::Model Parse(const fs::path& file) {
  std::string error;
  const auto text = ReadFileWithin(file, kModelLimit, error);
  if (!text) throw ModelError{"the file " + error};
  const auto* bytes = reinterpret_cast<const unsigned char*>(text->data());

  std::error_code ec;
  // The callbacks receive the address of this path as their user data, so it has to live until
  // loading is done.
  fs::path folder = fs::absolute(file, ec).parent_path();
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(SkipImage, nullptr);
  loader.SetFsCallbacks(
      {&tinygltf::FileExists, &tinygltf::ExpandFilePath, &ReadBesideTheModel, &tinygltf::WriteWholeFile, &folder});
  tinygltf::Model model;
  std::string err;
  std::string warn;
  // The 64 MiB limit on the file keeps this cast from cutting the size short.
  const auto size = static_cast<unsigned int>(text->size());
  // The content decides between the two forms, not the file's extension. The length is tested
  // first so that memcmp does not read past a shorter file.
  const bool binary = text->size() >= 4 && std::memcmp(bytes, "glTF", 4) == 0;
  bool ok = false;
  // An exception from the parser becomes an ordinary failed load: `ok` stays false and its text
  // becomes the reason.
  try {
    ok = binary ? loader.LoadBinaryFromMemory(&model, &err, &warn, bytes, size, folder.string())
                : loader.LoadASCIIFromString(&model, &err, &warn, text->data(), size, folder.string());
  } catch (const std::exception& e) {
    err = e.what();
  }
  if (!warn.empty()) spdlog::debug("{}: {}", file.string(), Trimmed(warn));
  if (!ok) throw ModelError{err.empty() ? std::string("not a glTF file") : Trimmed(err)};
  return model;
}

// Reads the accessors of one model, checking every one against the buffer it points into.
class AccessorReader {
 public:
  explicit AccessorReader(const tinygltf::Model& model) : model_(model) {}

  std::vector<Vector3> Vectors(int accessor, const char* what) const {
    const Elements e = Find(accessor, what, TINYGLTF_TYPE_VEC3, {TINYGLTF_COMPONENT_TYPE_FLOAT});
    std::vector<Vector3> out(e.count);
    for (size_t i = 0; i < e.count; ++i) {
      float v[3];
      // Copied out rather than read through a float pointer, as the bytes in the buffer need not
      // be aligned for a float.
      std::memcpy(v, e.first + i * e.stride, sizeof v);
      // Rejected here because a NaN or an infinity would carry on into the bounds or the normals.
      if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]))
        throw ModelError{std::string(what) + " holds a value that is not a number"};
      out[i] = {v[0], v[1], v[2]};
    }
    return out;
  }

  // Floats, or unsigned bytes or shorts read as 0..1.
  std::vector<Vector2> TexCoords(int accessor) const {
    const Elements e = Find(
        accessor, "TEXCOORD_0", TINYGLTF_TYPE_VEC2,
        {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT});
    std::vector<Vector2> out(e.count);
    for (size_t i = 0; i < e.count; ++i) {
      const unsigned char* p = e.first + i * e.stride;
      float v[2];
      for (int c = 0; c < 2; ++c) {
        if (e.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
          std::memcpy(&v[c], p + c * 4, 4);
        } else if (e.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
          // The full range maps to 0..1: a byte of 51 and a short of 13107 both read as 0.2.
          v[c] = p[c] / 255.f;
        } else {
          uint16_t s;
          std::memcpy(&s, p + c * 2, 2);
          v[c] = s / 65535.f;
        }
      }
      // Unlike a bad position, a bad texture coordinate does not cost the model; it becomes 0.
      out[i] = {std::isfinite(v[0]) ? v[0] : 0.f, std::isfinite(v[1]) ? v[1] : 0.f};
    }
    return out;
  }

  // Every index checked to name one of `vertexCount` vertices.
  std::vector<uint32_t> Indices(int accessor, size_t vertexCount) const {
    const Elements e = Find(accessor, "the indices", TINYGLTF_TYPE_SCALAR,
                            {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                             TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT});
    std::vector<uint32_t> out(e.count);
    for (size_t i = 0; i < e.count; ++i) {
      const unsigned char* p = e.first + i * e.stride;
      // Narrower indices are widened to 32 bits, so the mesh has one index format whatever the
      // file used.
      uint32_t index = 0;
      if (e.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
        index = *p;
      } else if (e.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
        uint16_t s;
        std::memcpy(&s, p, 2);
        index = s;
      } else {
        std::memcpy(&index, p, 4);
      }
      // MakeNormals later uses the indices without checking them again. With 24 vertices, 23 is
      // the last one let through.
      if (index >= vertexCount)
        throw ModelError{"index " + std::to_string(index) + " is past the " + std::to_string(vertexCount) +
                         " vertices"};
      out[i] = index;
    }
    return out;
  }

 private:
  // A view into the model's own buffer, with element i at first + i * stride. It copies nothing,
  // so it is good only while the model lives.
  struct Elements {
    const unsigned char* first = nullptr;
    size_t stride = 0;
    size_t count = 0;
    int componentType = 0;
  };

  // Follows the accessor to its buffer view and on to the buffer, checking each index before it is
  // used, then the layout and the byte ranges. The callers' loops rely on this and do no range
  // checks of their own on the buffer.
  Elements Find(int index, const std::string& what, int type, std::initializer_list<int> componentTypes) const {
    if (index < 0 || static_cast<size_t>(index) >= model_.accessors.size())
      throw ModelError{what + " names accessor " + std::to_string(index) + ", which does not exist"};
    const tinygltf::Accessor& a = model_.accessors[static_cast<size_t>(index)];
    if (a.sparse.isSparse) throw ModelError{what + " is a sparse accessor, which is not read"};
    bool known = false;
    for (int c : componentTypes) known = known || a.componentType == c;
    if (a.type != type || !known) throw ModelError{what + " has the wrong type of element"};
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= model_.bufferViews.size())
      throw ModelError{what + " has no buffer view"};
    const tinygltf::BufferView& view = model_.bufferViews[static_cast<size_t>(a.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model_.buffers.size())
      throw ModelError{what + ": its buffer view has no buffer"};
    const std::vector<unsigned char>& data = model_.buffers[static_cast<size_t>(view.buffer)].data;
    // The type check above has to come first: tinygltf answers -1 for a type it does not know,
    // which would turn into a huge size here.
    const size_t element =
        static_cast<size_t>(tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType)) *
                            tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)));
    // A stride of zero means the elements are packed tightly, so three floats give 12.
    const size_t stride = view.byteStride ? view.byteStride : element;
    if (stride < element || stride > kMaxStride || a.count > kMaxElements)
      throw ModelError{what + " has an impossible layout"};
    // Subtracting after the first test avoids adding two sizes from the file, a sum that could
    // wrap round and pass.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
      throw ModelError{what + ": its buffer view runs past its buffer"};
    // The last element needs only its own bytes, not a full stride: three elements of 12 bytes at
    // stride 16 take 16 * 2 + 12 = 44, not 48. An empty accessor skips the test, as count - 1
    // would wrap.
    if (a.count > 0 &&
        (a.byteOffset > view.byteLength || stride * (a.count - 1) + element > view.byteLength - a.byteOffset))
      throw ModelError{what + " runs past its buffer view"};
    return {data.data() + view.byteOffset + a.byteOffset, stride, a.count, a.componentType};
  }

  // Held by reference, so the model must outlive the reader.
  const tinygltf::Model& model_;
};

// Face normals, weighted by area, summed at the corners of the triangles from `firstIndex` on.
void MakeNormals(MeshData& mesh, size_t firstVertex, size_t firstIndex) {
  for (size_t v = firstVertex; v < mesh.vertices.size(); ++v) mesh.vertices[v].normal = {};
  for (size_t i = firstIndex; i + 2 < mesh.indices.size(); i += 3) {
    MeshVertex& a = mesh.vertices[mesh.indices[i]];
    MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
    MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
    // The length of the cross product is twice the triangle's area, which gives the weighting, and
    // a triangle without area adds nothing. It needs clockwise corners: (0,0,0), (0,1,0), (1,0,0)
    // give (0,0,-1), the side they run clockwise from. The sums are left for AddPrimitive to bring
    // to unit length.
    const Vector3 facing = Vector3::Cross(b.position - a.position, c.position - a.position);
    a.normal = a.normal + facing;
    b.normal = b.normal + facing;
    c.normal = c.normal + facing;
  }
}

// The fallback covers vertices that no triangle uses and faces that cancel out, where dividing by
// a length near zero would give infinities or noise.
Vector3 UnitOr(Vector3 v, Vector3 fallback) {
  const float length = v.Magnitude();
  return length > 1e-12f ? v * (1.f / length) : fallback;
}

// Appends one triangle primitive, turned into the engine's space and winding.
void AddPrimitive(const AccessorReader& reader, const tinygltf::Primitive& primitive, MeshData& mesh) {
  // Gives -1 for an attribute the primitive lacks, which the tests below take as absent.
  const auto attribute = [&](const char* name) {
    auto it = primitive.attributes.find(name);
    return it == primitive.attributes.end() ? -1 : it->second;
  };
  if (attribute("POSITION") < 0) throw ModelError{"a triangle primitive has no POSITION"};
  const std::vector<Vector3> positions = reader.Vectors(attribute("POSITION"), "POSITION");
  std::vector<Vector3> normals;
  if (attribute("NORMAL") >= 0) normals = reader.Vectors(attribute("NORMAL"), "NORMAL");
  std::vector<Vector2> uvs;
  if (attribute("TEXCOORD_0") >= 0) uvs = reader.TexCoords(attribute("TEXCOORD_0"));
  // An empty list stands for an absent attribute, so it passes here and gets defaults below.
  if ((!normals.empty() && normals.size() != positions.size()) || (!uvs.empty() && uvs.size() != positions.size()))
    throw ModelError{"a primitive's attributes have different counts"};

  std::vector<uint32_t> indices;
  if (primitive.indices >= 0) {
    indices = reader.Indices(primitive.indices, positions.size());
  } else {
    // Without indices the vertices are taken in order, three to a triangle.
    for (uint32_t i = 0; i < positions.size(); ++i) indices.push_back(i);
  }
  // The loop that rewinds the triangles reads i + 1 and i + 2 without a check of its own.
  if (indices.size() % 3 != 0) throw ModelError{"a triangle primitive's index count is not a multiple of three"};
  if (mesh.vertices.size() + positions.size() > kMaxElements) throw ModelError{"the mesh has too many vertices"};

  const auto mirror = [](Vector3 v) { return Vector3{-v.x, v.y, v.z}; };
  // Taken before anything is appended, so the steps below touch this primitive's part and leave
  // the normals of earlier ones alone.
  const size_t firstVertex = mesh.vertices.size();
  const size_t firstIndex = mesh.indices.size();
  for (size_t i = 0; i < positions.size(); ++i) {
    // Missing coordinates start as (0, 0) and are stored as (0, 1), since v is flipped for them
    // too.
    const Vector2 uv = uvs.empty() ? Vector2{} : uvs[i];
    mesh.vertices.push_back(
        {mirror(positions[i]), normals.empty() ? Vector3{} : mirror(normals[i]), {uv.x, 1.f - uv.y}});
  }
  const auto base = static_cast<uint32_t>(firstVertex);
  // Each primitive counts its vertices from zero, hence the base. Negating X together with the
  // change of handedness leaves the triangles counter-clockwise as seen, so the last two corners
  // trade places: with base 4, the corners 0, 1, 2 become 4, 6, 5.
  for (size_t i = 0; i < indices.size(); i += 3)
    mesh.indices.insert(mesh.indices.end(), {base + indices[i], base + indices[i + 2], base + indices[i + 1]});
  // Has to follow the loops above, because it works from the mirrored positions and the new
  // winding.
  if (normals.empty()) MakeNormals(mesh, firstVertex, firstIndex);
  // Normals from the file go through this as well, so they need not arrive at unit length.
  for (size_t v = firstVertex; v < mesh.vertices.size(); ++v)
    mesh.vertices[v].normal = UnitOr(mesh.vertices[v].normal, Vector3::Up());
}

MeshData FirstMesh(const tinygltf::Model& model) {
  if (model.meshes.empty()) throw ModelError{"it holds no mesh"};
  const AccessorReader reader(model);
  MeshData mesh;
  // Points, lines, strips and fans are passed over; the file fails only if no triangles are left
  // at the end.
  for (const tinygltf::Primitive& primitive : model.meshes.front().primitives)
    if (primitive.mode == TINYGLTF_MODE_TRIANGLES) AddPrimitive(reader, primitive, mesh);
  if (mesh.indices.empty()) throw ModelError{"its first mesh has no triangles"};
  mesh.FitBounds();
  return mesh;
}

}  // namespace

// ModelError does not derive from std::exception, so it needs its own handler. The second one
// takes what the libraries throw, such as a failed allocation.
std::optional<MeshData> LoadModelMesh(const std::filesystem::path& file) {
  try {
    return FirstMesh(Parse(file));
  } catch (const ModelError& e) {
    Report(file.string()).Error("not a model that can be drawn: {}", e.why);
  } catch (const std::exception& e) {
    Report(file.string()).Error("not a model that can be drawn: {}", e.what());
  }
  return std::nullopt;
}

}  // namespace engine

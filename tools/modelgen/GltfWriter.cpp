/*
 * Packs a mesh's arrays one after another into a single byte buffer while filling in the JSON
 * document that describes them, then writes the pair as text or as a binary container. BuildGltf
 * drives a Builder, which gives each array its own buffer view and accessor, and Finish records
 * the buffer's length once nothing more will be appended. GltfText and GlbBytes work on copies and
 * leave the file unchanged.
 */
#include "tools/modelgen/GltfWriter.h"

#include <algorithm>
#include <cstring>

namespace modelgen {

namespace {

using nlohmann::json;

constexpr int kFloat = 5126;
constexpr int kUnsignedByte = 5121;
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;

class Builder {
 public:
  // Appends the bytes as a buffer view (4-byte aligned) with one accessor over them; its index.
  int Accessor(const void* bytes, size_t size, int componentType, const char* type, size_t count, int target) {
    while (file_.buffer.size() % 4) file_.buffer.push_back(0);
    // Taken after the padding, which belongs to no view: after 3 bytes at offset 0, the next view
    // starts at 4.
    const size_t offset = file_.buffer.size();
    file_.buffer.resize(offset + size);
    std::memcpy(file_.buffer.data() + offset, bytes, size);
    json& views = file_.document["bufferViews"];
    views.push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", size}, {"target", target}});
    // Adding this key leaves `views` valid, since json keeps its objects in a std::map by default
    // and inserting there moves no other value.
    json& accessors = file_.document["accessors"];
    accessors.push_back(
        {{"bufferView", views.size() - 1}, {"componentType", componentType}, {"count", count}, {"type", type}});
    return static_cast<int>(accessors.size() - 1);
  }
  template <size_t N>
  int Floats(const std::vector<std::array<float, N>>& values, const char* type) {
    return Accessor(values.data(), values.size() * sizeof(values[0]), kFloat, type, values.size(), kArrayBuffer);
  }
  template <class T>
  int Indices(const std::vector<uint32_t>& indices, int componentType) {
    // Each index is converted without a check, so T must hold the largest one: 300 would become 44
    // in a uint8_t.
    std::vector<T> narrow(indices.begin(), indices.end());
    return Accessor(narrow.data(), narrow.size() * sizeof(T), componentType, "SCALAR", narrow.size(),
                    kElementArrayBuffer);
  }
  json& Document() { return file_.document; }
  GltfFile Finish() {
    file_.document["buffers"] = json::array({{{"byteLength", file_.buffer.size()}}});
    // Moves the file out, so the builder is spent afterwards.
    return std::move(file_);
  }

 private:
  GltfFile file_;
};

std::string Base64(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes make 24 bits, read as four 6-bit digits, with absent bytes as zero and their
    // digits as '='. The single byte 0x4D gives digits 19 and 16, hence "TQ==".
    const uint32_t n = (uint32_t{bytes[i]} << 16) | (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0) |
                       (i + 2 < bytes.size() ? uint32_t{bytes[i + 2]} : 0);
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return out;
}

void AppendWord(std::string& out, uint32_t word) {
  char bytes[4];
  std::memcpy(bytes, &word, 4);  // glb is little-endian, as the machines we build on
  out.append(bytes, 4);
}

}  // namespace

GltfFile BuildGltf(const GltfMesh& mesh) {
  Builder b;
  b.Document()["asset"] = {{"version", "2.0"}, {"generator", "modelgen"}};
  json attributes;
  attributes["POSITION"] = b.Floats(mesh.positions, "VEC3");
  std::array<float, 3> low{}, high{};
  // Starting from a real vertex keeps the origin out of the bounds: heights 2 to 5 would otherwise
  // get a minimum of 0. An empty mesh keeps zeros.
  if (!mesh.positions.empty()) low = high = mesh.positions.front();
  for (const auto& p : mesh.positions)
    for (int i = 0; i < 3; ++i) {
      low[i] = std::min(low[i], p[i]);
      high[i] = std::max(high[i], p[i]);
    }
  // glTF requires bounds on the position accessor. Set them before adding further arrays, because
  // another accessor may reallocate the list and leave this reference dangling.
  json& positions = b.Document()["accessors"][attributes["POSITION"].get<size_t>()];
  positions["min"] = low;
  positions["max"] = high;
  if (!mesh.normals.empty()) attributes["NORMAL"] = b.Floats(mesh.normals, "VEC3");
  if (!mesh.texCoords.empty()) attributes["TEXCOORD_0"] = b.Floats(mesh.texCoords, "VEC2");
  json primitive{{"attributes", attributes}, {"mode", 4}};
  if (!mesh.indices.empty()) {
    const uint32_t largest = *std::max_element(mesh.indices.begin(), mesh.indices.end());
    int type = mesh.indexComponentType;
    // The largest index decides, not the number of indices: 300 selects shorts and 70000 selects
    // 32-bit integers.
    if (type == 0) type = largest <= 0xff ? kUnsignedByte : largest <= 0xffff ? kUnsignedShort : kUnsignedInt;
    // Any type other than byte or short is stored as 32-bit and labelled kUnsignedInt, so that
    // label and data agree.
    primitive["indices"] = type == kUnsignedByte    ? b.Indices<uint8_t>(mesh.indices, type)
                           : type == kUnsignedShort ? b.Indices<uint16_t>(mesh.indices, type)
                                                    : b.Indices<uint32_t>(mesh.indices, kUnsignedInt);
  }
  b.Document()["meshes"] = json::array({{{"name", mesh.name}, {"primitives", json::array({primitive})}}});
  b.Document()["nodes"] = json::array({{{"name", mesh.name}, {"mesh", 0}}});
  b.Document()["scenes"] = json::array({{{"nodes", {0}}}});
  b.Document()["scene"] = 0;
  return b.Finish();
}

std::string GltfText(const GltfFile& file) {
  // A copy, so the data URI does not end up in the caller's document and from there in a .glb.
  json document = file.document;
  json& buffer = document["buffers"][0];
  if (!buffer.contains("uri")) buffer["uri"] = "data:application/octet-stream;base64," + Base64(file.buffer);
  return document.dump(1) + "\n";
}

std::string GlbBytes(const GltfFile& file) {
  // Chunks must end on 4-byte boundaries. Spaces keep the JSON valid, while the binary chunk is
  // filled with zeros.
  std::string text = file.document.dump();
  while (text.size() % 4) text += ' ';
  std::string bin(file.buffer.begin(), file.buffer.end());
  while (bin.size() % 4) bin += '\0';
  std::string out = "glTF";
  AppendWord(out, 2);
  // The total counts the 12-byte file header and an 8-byte header for each chunk, padding
  // included: 100 bytes of text and 36 of data give 164.
  AppendWord(out, static_cast<uint32_t>(12 + 8 + text.size() + 8 + bin.size()));
  AppendWord(out, static_cast<uint32_t>(text.size()));
  out += "JSON";
  out += text;
  AppendWord(out, static_cast<uint32_t>(bin.size()));
  // The explicit length keeps the trailing zero byte, which += would drop from the literal.
  out.append("BIN\0", 4);
  out += bin;
  return out;
}

}  // namespace modelgen

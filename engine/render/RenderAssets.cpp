/*
 * Looks up materials, shader descriptions and meshes by name, turning JSON and model files into
 * engine objects on first request. Each Find function checks its map in one process-wide Store,
 * calls the matching Read function on a miss, and keeps the outcome even when it is a failure, so
 * a bad name costs one file search. SetContentFolder empties the maps, after which names are read
 * again from the new folders. The Store has no lock, so calls have to come from one thread at a
 * time.
 */
#include "engine/render/RenderAssets.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "engine/core/ContentFolder.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Report.h"
#include "engine/render/Material.h"
#include "engine/render/ModelMesh.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

namespace {

using nlohmann::json;

// The maps compare with std::less<>, which lets find() take a string_view without building a
// std::string for each lookup.
struct Store {
  std::filesystem::path folder = ContentFolderFromEnvironment();
  std::vector<std::filesystem::path> generatedFolders;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
  // Null for a shader without a readable file, so that it is looked for once.
  std::map<std::string, std::unique_ptr<ShaderInfo>, std::less<>> shaders;
  // Null for a mesh that could not be found or read, so that it is looked for once.
  std::map<std::string, std::shared_ptr<const MeshData>, std::less<>> meshes;
};

Store& TheStore() {
  // Built on the first call, so the content folder is taken from the environment then, not at
  // program start.
  static Store store;
  return store;
}

std::optional<Color> ColorOf(const json& value) {
  if (auto v = JsonFields::NumbersOf(value, 4)) return Color{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
  // Three numbers get an alpha of 1: [1, 0, 0] becomes {1, 0, 0, 1}.
  if (auto v = JsonFields::NumbersOf(value, 3)) return Color{(*v)[0], (*v)[1], (*v)[2], 1.f};
  return std::nullopt;
}

std::optional<Vector4> VectorOf(const json& value) {
  if (auto v = JsonFields::NumbersOf(value, 4)) return Vector4{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
  return std::nullopt;
}

std::optional<float> FloatOf(const json& value) {
  return value.is_number() ? std::optional<float>(value.get<float>()) : std::nullopt;
}

std::optional<std::string> StringOf(const json& value) {
  return value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
}

// {"name": value, ...} into the material's properties; values of the wrong kind are logged.
template <class Convert>
void ReadProperties(const JsonFields& fields, std::string_view key, std::string_view kind, Material& material,
                    Convert convert) {
  const json* items = fields.Object(key);
  if (!items) return;
  for (const auto& item : items->items()) {
    // The type that `convert` yields picks the Set overload, so one template serves floats,
    // colors, vectors and texture names. A value it rejects is skipped alone; the remaining items
    // are still read.
    if (auto value = convert(item.value())) {
      material.Set(item.key(), *value);
    } else {
      Report(fields.Where()).Error("{} '{}' should be {}; left out", key, item.key(), kind);
    }
  }
}

// Changes only what the file mentions; a missing key leaves the value the material already had,
// such as the shader name given by FindMaterial.
void ReadMaterial(const json& root, const std::string& what, Material& material) {
  JsonFields f(root, what);
  // A new key has to be added to this list as well as read below, or files that use it draw a
  // warning.
  f.WarnUnknownKeys({"shader", "color", "mainTexture", "mainTextureOffset", "mainTextureScale", "renderQueue",
                     "keywords", "tags", "floats", "colors", "vectors", "textures"});
  material.SetShader(f.String("shader").value_or(material.ShaderName()));
  if (const json* c = f.Raw("color")) {
    if (auto color = ColorOf(*c)) {
      material.SetColor(*color);
    } else {
      Report(f.Where()).Error("'color' should be [r, g, b] or [r, g, b, a]");
    }
  }
  if (auto t = f.String("mainTexture")) material.SetMainTexture(*t);
  if (auto o = f.Numbers("mainTextureOffset", 2)) material.SetMainTextureOffset({(*o)[0], (*o)[1]});
  if (auto s = f.Numbers("mainTextureScale", 2)) material.SetMainTextureScale({(*s)[0], (*s)[1]});
  if (auto q = f.Integer("renderQueue")) material.SetRenderQueue(*q);
  if (const json* keywords = f.Array("keywords"))
    for (const auto& k : *keywords)
      if (k.is_string()) material.EnableKeyword(k.get<std::string>());
  if (const json* tags = f.Object("tags"))
    for (const auto& tag : tags->items())
      if (tag.value().is_string()) material.SetOverrideTag(tag.key(), tag.value().get<std::string>());
  ReadProperties(f, "floats", "a number", material, FloatOf);
  ReadProperties(f, "colors", "[r, g, b] or [r, g, b, a]", material, ColorOf);
  ReadProperties(f, "vectors", "[x, y, z, w]", material, VectorOf);
  ReadProperties(f, "textures", "a texture's name", material, StringOf);
}

std::unique_ptr<ShaderInfo> ReadShader(std::string_view name) {
  const auto file = TheStore().folder / "shaders" / (std::string(name) + ".json");
  std::error_code ec;
  // Most shaders need no file, so absence is checked first and noted only at debug level. With the
  // error_code overload, a failed check counts as absent instead of throwing.
  if (!std::filesystem::exists(file, ec)) {
    spdlog::debug("no description of the shader '{}' at {}", name, file.string());
    return nullptr;
  }
  auto root = ReadJsonFile(file);
  if (!root) return nullptr;
  JsonFields f(*root, file.string());
  f.WarnUnknownKeys({"renderQueue", "alphaScale", "subShaders"});
  auto info = std::make_unique<ShaderInfo>();
  info->name = std::string(name);
  info->renderQueue = f.Integer("renderQueue").value_or(info->renderQueue);
  info->alphaScale = f.String("alphaScale").value_or("");
  if (const json* subShaders = f.Array("subShaders")) {
    for (size_t i = 0; i < subShaders->size(); ++i) {
      JsonFields sub((*subShaders)[i], fmt::format("{}: sub-shader {}", file.string(), i));
      sub.WarnUnknownKeys({"tags"});
      // An entry is added even when the sub-shader has no tags, so indices in subShaders match
      // those in the file.
      ShaderInfo::Tags& tags = info->subShaders.emplace_back();
      if (const json* items = sub.Object("tags"))
        for (const auto& tag : items->items())
          if (tag.value().is_string()) tags[tag.key()] = tag.value().get<std::string>();
    }
  }
  return info;
}

std::shared_ptr<const MeshData> ReadMesh(std::string_view name) {
  // Primitives come first, so a model file that shares a primitive's name is never reached.
  if (auto type = MeshRenderer::PrimitiveNamed(name)) return std::make_shared<const MeshData>(BuildPrimitiveMesh(*type));
  // A name is a model of ours, never a path out of the model folders.
  const std::filesystem::path relative(name);
  // Two dots in a row are refused anywhere in the name, so "a..b" fails as well as "../a". A
  // single '/' is allowed and leads to a subfolder of models.
  if (name.empty() || relative.is_absolute() || name.find("..") != std::string_view::npos) {
    return Report().Fail(nullptr, "'{}' is not a mesh name; renderers that use it draw nothing", name);
  }
  const Store& store = TheStore();
  // The search order decides between models of the same name: the content folder beats the
  // generated ones, and within a folder .gltf beats .glb.
  std::vector<std::filesystem::path> folders{store.folder};
  folders.insert(folders.end(), store.generatedFolders.begin(), store.generatedFolders.end());
  for (const auto& folder : folders)
    for (const char* extension : {".gltf", ".glb"}) {
      const auto file = folder / "models" / (std::string(name) + extension);
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) continue;
      auto mesh = LoadModelMesh(file);  // says why when it fails
      // The first file found settles the result. If it fails to load, the other extension and
      // later folders are not tried.
      return mesh ? std::make_shared<const MeshData>(std::move(*mesh)) : nullptr;
    }
  return Report().Fail(nullptr,
                       "there is no mesh named '{}' (no models/{}.gltf or .glb); renderers that use it draw nothing",
                       name, name);
}

}  // namespace

std::string ShaderInfo::Tag(size_t subShader, std::string_view tag) const {
  if (subShader >= subShaders.size()) return "";
  auto it = subShaders[subShader].find(tag);
  return it == subShaders[subShader].end() ? "" : it->second;
}

// Destroys the cached ShaderInfo objects, so pointers from FindShader must not be kept across this
// call. Materials and meshes already handed out live on with their holders, but later lookups give
// new objects.
void RenderAssets::SetContentFolder(std::filesystem::path folder, std::vector<std::filesystem::path> generatedFolders) {
  Store& store = TheStore();
  store.folder = std::move(folder);
  store.generatedFolders = std::move(generatedFolders);
  store.materials.clear();
  store.shaders.clear();
  store.meshes.clear();
}

// Held outside the Store, so it stays the same object when the content folder changes. Any change
// made to it shows on everything drawn with the fallback.
std::shared_ptr<Material> RenderAssets::DefaultMaterial() {
  static const auto fallback = std::make_shared<Material>("Standard", "Default-Material");
  return fallback;
}

std::shared_ptr<Material> RenderAssets::FindMaterial(std::string_view name) {
  Store& store = TheStore();
  if (auto it = store.materials.find(name); it != store.materials.end()) return it->second;
  const auto file = store.folder / "materials" / (std::string(name) + ".json");
  std::shared_ptr<Material> material;
  if (auto root = ReadJsonFile(file)) {
    material = std::make_shared<Material>("Standard", std::string(name));
    ReadMaterial(*root, file.string(), *material);
  } else {
    Report().Warning("the material '{}' is drawn with the default material", name);
    material = DefaultMaterial();
  }
  // The fallback is stored under the requested name too, which keeps the warning to one per name.
  // Two unreadable names therefore share one Material object.
  store.materials.emplace(std::string(name), material);
  return material;
}

const ShaderInfo* RenderAssets::FindShader(std::string_view name) {
  Store& store = TheStore();
  auto it = store.shaders.find(name);
  // A null result is stored as well, so the file is not looked for again. The info sits behind a
  // unique_ptr, so its address holds while other shaders are added.
  if (it == store.shaders.end()) it = store.shaders.emplace(std::string(name), ReadShader(name)).first;
  return it->second.get();
}

std::shared_ptr<const MeshData> RenderAssets::FindMesh(std::string_view name) {
  Store& store = TheStore();
  auto it = store.meshes.find(name);
  if (it == store.meshes.end()) it = store.meshes.emplace(std::string(name), ReadMesh(name)).first;
  return it->second;
}

}  // namespace engine

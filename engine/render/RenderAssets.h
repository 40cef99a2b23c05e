#pragma once
// The rendering data files of the content folder, each read on first use and kept:
//
//   CONTENT/materials/NAME.json
//     {"shader": "Horror/Wall", "color": [1, 1, 1, 1], "mainTexture": "wall",
//      "mainTextureOffset": [0, 0], "mainTextureScale": [1, 1], "renderQueue": 2000,
//      "keywords": ["FOG_ON"], "tags": {"RenderType": "Opaque"},
//      "floats": {"_Cutout": 0.5}, "colors": {"_Tint": [1, 0, 0, 1]},
//      "vectors": {"_Dir": [0, 1, 0, 0]}, "textures": {"_Ramp": "ramp"}}
//   CONTENT/shaders/NAME.json   (NAME may hold '/', as in "Horror/Wall")
//     {"renderQueue": 2000, "alphaScale": "_Fade", "subShaders": [{"tags": {"RenderType": "Opaque"}}, ...]}
//     "alphaScale" names a float (of the material, the renderer's block or the globals, 1 when
//     unset) that the drawn alpha is multiplied by, so one global value can fade many materials.
//   CONTENT/models/NAME.gltf or NAME.glb, also in the generated content folders (see ModelMesh.h)
//
// A shader needs a file only where its tags matter (replacement rendering, render queues).
// A material that cannot be read is logged once and replaced by the default material; a mesh
// that cannot be found or read is logged once, and renderers that name it draw nothing.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;
struct MeshData;

struct ShaderInfo {
  using Tags = std::map<std::string, std::string, std::less<>>;

  std::string name;
  int renderQueue = 2000;
  std::string alphaScale;  // the float property that scales the drawn alpha; "" for none
  std::vector<Tags> subShaders;

  // "" when the sub-shader or the tag does not exist.
  std::string Tag(size_t subShader, std::string_view tag) const;
};

class RenderAssets {
 public:
  // Forgets every file read so far. Until set: $HORROR_CONTENT_DIR, else ./content. Models are
  // also looked for in the generated folders, after the content folder.
  static void SetContentFolder(std::filesystem::path folder, std::vector<std::filesystem::path> generatedFolders = {});

  // The shared material of that name; every call gives the same one.
  static std::shared_ptr<Material> FindMaterial(std::string_view name);
  // White, shader "Standard"; shared.
  static std::shared_ptr<Material> DefaultMaterial();
  // Null when the shader has no readable file.
  static const ShaderInfo* FindShader(std::string_view name);
  // A primitive's mesh ("Cube", ...), else the model of that name; null when there is none.
  // Every call gives the same one.
  static std::shared_ptr<const MeshData> FindMesh(std::string_view name);
};

}  // namespace engine

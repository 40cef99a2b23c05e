#pragma once
// The global shader state: values every shader may read (materials and property blocks win
// where they set the same name) and keywords that switch shader variants, for the running
// engine's renderer.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/RenderAssets.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Shader {
 public:
  static int PropertyToID(std::string_view name) { return PropertyId(name).Id(); }
  // The shader's description from its file; null when it has none.
  static const ShaderInfo* Find(std::string_view name) { return RenderAssets::FindShader(name); }

  static void SetGlobalFloat(PropertyId property, float value);
  static void SetGlobalColor(PropertyId property, Color value);
  static void SetGlobalVector(PropertyId property, Vector4 value);
  static void SetGlobalMatrix(PropertyId property, const Matrix4x4& value);
  static void SetGlobalTexture(PropertyId property, std::string textureName);
  // Nothing when never set.
  static std::optional<float> GetGlobalFloat(PropertyId property);
  static std::optional<Color> GetGlobalColor(PropertyId property);
  static std::optional<Vector4> GetGlobalVector(PropertyId property);
  static std::optional<Matrix4x4> GetGlobalMatrix(PropertyId property);
  static std::optional<std::string> GetGlobalTexture(PropertyId property);

  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);

  // Sub-shaders above this level of detail are skipped; unlimited at first.
  static void SetGlobalMaximumLOD(int lod);
  static int GlobalMaximumLOD();
};

}  // namespace engine

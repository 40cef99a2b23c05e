#pragma once
// A shader and the values it draws with. Renderers share a material (a change shows on all of
// them) until one asks for its own copy through MeshRenderer::GetMaterial.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/ShaderProperties.h"

namespace engine {

class Material : public ShaderProperties {
 public:
  static constexpr int kGeometryQueue = 2000;

  explicit Material(std::string shaderName = "Standard", std::string name = "");

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& ShaderName() const { return shader_; }
  void SetShader(std::string shaderName) { shader_ = std::move(shaderName); }

  using ShaderProperties::GetColor;
  using ShaderProperties::SetColor;
  // "_Color"; white when unset.
  Color GetColor() const;
  void SetColor(Color color);
  // "_MainTex", by texture name; empty when unset.
  std::string MainTexture() const;
  void SetMainTexture(std::string textureName);
  // "_MainTex_ST" (scale in x, y; offset in z, w), as shaders read them.
  Vector2 MainTextureOffset() const;
  void SetMainTextureOffset(Vector2 offset);
  Vector2 MainTextureScale() const;
  void SetMainTextureScale(Vector2 scale);

  // Its own queue when set (>= 0), else the shader's, else the geometry queue.
  int RenderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }
  const std::set<std::string, std::less<>>& Keywords() const { return keywords_; }

  // A tag set on the material wins over the shader's (its first sub-shader); "" when neither
  // has it.
  std::string GetTag(std::string_view tag) const;
  void SetOverrideTag(std::string_view tag, std::string value);

 private:
  Vector4 TextureTransform() const;

  std::string shader_;
  std::string name_;
  int renderQueue_ = -1;
  std::set<std::string, std::less<>> keywords_;
  std::map<std::string, std::string, std::less<>> tags_;
};

}  // namespace engine

/*
 * Offers named access to common shader properties on top of the generic property store, with a
 * default for each one that is unset. The render queue and tags fall back from the material to its
 * shader, which is looked up by name on each call, so a SetShader shows in the next answer.
 */
#include "engine/render/Material.h"

#include "engine/render/RenderAssets.h"

namespace engine {

namespace {
const PropertyId& ColorProperty() {
  static const PropertyId id("_Color");
  return id;
}
const PropertyId& MainTexProperty() {
  static const PropertyId id("_MainTex");
  return id;
}
const PropertyId& MainTexTransformProperty() {
  static const PropertyId id("_MainTex_ST");
  return id;
}
}  // namespace

Material::Material(std::string shaderName, std::string name) : shader_(std::move(shaderName)), name_(std::move(name)) {}

Color Material::GetColor() const { return GetColor(ColorProperty()).value_or(Color::White()); }
void Material::SetColor(Color color) { SetColor(ColorProperty(), color); }
std::string Material::MainTexture() const { return GetTexture(MainTexProperty()).value_or(""); }
void Material::SetMainTexture(std::string textureName) { SetTexture(MainTexProperty(), std::move(textureName)); }

Vector4 Material::TextureTransform() const {
  return GetVector(MainTexTransformProperty()).value_or(Vector4{1.f, 1.f, 0.f, 0.f});
}
Vector2 Material::MainTextureOffset() const {
  const Vector4 st = TextureTransform();
  return {st.z, st.w};
}
// Scale and offset share one vector, so the scale is read back and written again. On a material
// with nothing set, an offset of (0.5, 0) stores (1, 1, 0.5, 0).
void Material::SetMainTextureOffset(Vector2 offset) {
  const Vector4 st = TextureTransform();
  SetVector(MainTexTransformProperty(), {st.x, st.y, offset.x, offset.y});
}
Vector2 Material::MainTextureScale() const {
  const Vector4 st = TextureTransform();
  return {st.x, st.y};
}
void Material::SetMainTextureScale(Vector2 scale) {
  const Vector4 st = TextureTransform();
  SetVector(MainTexTransformProperty(), {scale.x, scale.y, st.z, st.w});
}

int Material::RenderQueue() const {
  // A negative queue means unset, so SetRenderQueue(-1) hands the choice back to the shader.
  if (renderQueue_ >= 0) return renderQueue_;
  const ShaderInfo* shader = RenderAssets::FindShader(shader_);
  return shader ? shader->renderQueue : kGeometryQueue;
}

void Material::DisableKeyword(std::string_view keyword) {
  if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

std::string Material::GetTag(std::string_view tag) const {
  // A tag overridden with an empty string still counts as found and hides the shader's value.
  if (auto it = tags_.find(tag); it != tags_.end()) return it->second;
  const ShaderInfo* shader = RenderAssets::FindShader(shader_);
  return shader ? shader->Tag(0, tag) : "";
}

void Material::SetOverrideTag(std::string_view tag, std::string value) { tags_[std::string(tag)] = std::move(value); }

}  // namespace engine

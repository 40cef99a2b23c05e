/*
 * A static front for the global shader state of the running engine's renderer. Setters and getters
 * pass straight through to its property sheet, keyword set and level-of-detail limit. Nothing is
 * stored here, so the values live and die with that renderer.
 */
#include "engine/render/Shader.h"

#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Asked for on each call and not cached, so that a call reaches whichever renderer is current at
// that moment.
GlobalShaderState& Globals() { return Renderer::Current().Globals(); }
}  // namespace

void Shader::SetGlobalFloat(PropertyId property, float value) { Globals().values.SetFloat(property, value); }
void Shader::SetGlobalColor(PropertyId property, Color value) { Globals().values.SetColor(property, value); }
void Shader::SetGlobalVector(PropertyId property, Vector4 value) { Globals().values.SetVector(property, value); }
void Shader::SetGlobalMatrix(PropertyId property, const Matrix4x4& value) {
  Globals().values.SetMatrix(property, value);
}
void Shader::SetGlobalTexture(PropertyId property, std::string textureName) {
  Globals().values.SetTexture(property, std::move(textureName));
}

// Each kind of value has its own map: a property set as a Color reads back as nothing here.
std::optional<float> Shader::GetGlobalFloat(PropertyId property) { return Globals().values.GetFloat(property); }
std::optional<Color> Shader::GetGlobalColor(PropertyId property) { return Globals().values.GetColor(property); }
std::optional<Vector4> Shader::GetGlobalVector(PropertyId property) { return Globals().values.GetVector(property); }
std::optional<Matrix4x4> Shader::GetGlobalMatrix(PropertyId property) { return Globals().values.GetMatrix(property); }
std::optional<std::string> Shader::GetGlobalTexture(PropertyId property) {
  return Globals().values.GetTexture(property);
}

// Keywords are a set and not a count: enabling one twice still takes a single DisableKeyword to
// turn it off.
void Shader::EnableKeyword(std::string_view keyword) { Globals().keywords.emplace(keyword); }
void Shader::DisableKeyword(std::string_view keyword) {
  auto& keywords = Globals().keywords;
  if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) { return Globals().keywords.contains(keyword); }

void Shader::SetGlobalMaximumLOD(int lod) { Globals().maximumLOD = lod; }
int Shader::GlobalMaximumLOD() { return Globals().maximumLOD; }

}  // namespace engine

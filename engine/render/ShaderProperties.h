#pragma once
// Values handed to shaders by property name ("_Color", "_MainTex", "_FalloffFactor"): the
// property sheet of a material, of a per-renderer block and of the global shader state.
// Names are interned once per process as small ids (Shader::PropertyToID); either form names
// a property.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Vector4.h"

namespace engine {

class PropertyId {
 public:
  PropertyId(int id) : id_(id) {}
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  int Id() const { return id_; }
  // Empty for an id that no name was interned as.
  const std::string& Name() const;

 private:
  int id_ = 0;
};

class ShaderProperties {
 public:
  // V is one of float, Color, Vector4, Matrix4x4 and std::string (a texture's name).
  template <class V>
  void Set(PropertyId property, V value) {
    std::get<Map<V>>(maps_)[property.Id()] = std::move(value);
  }
  template <class V>
  std::optional<V> Get(PropertyId property) const {
    const auto& map = std::get<Map<V>>(maps_);
    auto it = map.find(property.Id());
    if (it == map.end()) return std::nullopt;
    return it->second;
  }

  void SetFloat(PropertyId property, float value) { Set(property, value); }
  void SetColor(PropertyId property, Color value) { Set(property, value); }
  void SetVector(PropertyId property, Vector4 value) { Set(property, value); }
  void SetMatrix(PropertyId property, const Matrix4x4& value) { Set(property, value); }
  void SetTexture(PropertyId property, std::string textureName) { Set(property, std::move(textureName)); }
  std::optional<float> GetFloat(PropertyId property) const { return Get<float>(property); }
  std::optional<Color> GetColor(PropertyId property) const { return Get<Color>(property); }
  std::optional<Vector4> GetVector(PropertyId property) const { return Get<Vector4>(property); }
  std::optional<Matrix4x4> GetMatrix(PropertyId property) const { return Get<Matrix4x4>(property); }
  std::optional<std::string> GetTexture(PropertyId property) const { return Get<std::string>(property); }

  // Of any kind.
  bool HasProperty(PropertyId property) const;
  bool IsEmpty() const;
  void Clear() { maps_ = {}; }

 private:
  template <class V>
  using Map = std::unordered_map<int, V>;

  std::tuple<Map<float>, Map<Color>, Map<Vector4>, Map<Matrix4x4>, Map<std::string>> maps_;
};

// A renderer's own values over its materials' (MeshRenderer::SetPropertyBlock); it never
// changes the material itself, so renderers sharing one material can differ.
class MaterialPropertyBlock final : public ShaderProperties {};

}  // namespace engine

#pragma once
// The one table of the component types that scene and prefab files may name: how to make each
// one and how to read, write and copy each of its fields. Every game folder registers its types
// from a start-up function (no static initialisers: they vanish from static libraries):
//
//   void RegisterWorldComponents(ComponentRegistry& registry) {
//     registry.Register<MoneyBag>("MoneyBag").Field("value", &MoneyBag::value).Field("target", &MoneyBag::target);
//   }
//
// Field kinds: bool, integers, float, double, std::string, Vector2, Vector3, Quaternion (as Euler
// degrees [x, y, z]), Color ([r, g, b, a]), enumerations with an EnumNames specialisation (by
// member name), std::vector of any of these, Ref<GameObject> and Ref<T> of a component type (an
// object path "Root/Child"; a component reference takes the first T on that object) and
// PrefabRef (a prefab's name).
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"

namespace simdjson::dom {
class element;
}

namespace engine {

// Member names of an enumeration in value order: names[i] is the member whose value is i.
//   template <> struct EnumNames<DoorState> { static constexpr std::array names{"Closed", "Open"}; };
template <class E>
struct EnumNames;

// What went wrong reading a value, in a few words; nothing when it went well.
using FieldError = std::optional<std::string>;

// One value of a scene or prefab file, as a field reads it.
class FieldInput {
 public:
  explicit FieldInput(const simdjson::dom::element& element);

  bool IsNull() const;
  std::optional<bool> Bool() const;
  std::optional<double> Number() const;
  // Whole numbers only (3 and 3.0, not 3.5).
  std::optional<int64_t> Integer() const;
  std::optional<std::string_view> String() const;
  std::optional<std::vector<FieldInput>> Array() const;
  // An array of exactly out.size() numbers.
  bool Numbers(std::span<float> out) const;
  // "a string", "an array"... for messages.
  std::string_view Describe() const;

 private:
  simdjson::dom::element Element() const;

  std::array<std::byte, 16> element_{};
};

// "expected <what>, got <what the input is>"
std::string Expected(std::string_view what, const FieldInput& got);

// What reading a field may ask of the rest of its file.
class LoadContext {
 public:
  using Binder = std::function<FieldError(GameObject& target)>;

  // `bind` runs once every object of the file exists, so a reference may point forward.
  virtual void DeferReference(std::string_view path, Binder bind) = 0;
  virtual bool HasPrefab(std::string_view name) const = 0;

 protected:
  ~LoadContext() = default;
};

// Originals to their copies (objects and components) while a hierarchy is copied.
using CopyMap = std::unordered_map<const Object*, Object*>;

// How a field value is read from a file, written back and re-pointed in a copy.
template <class V>
struct FieldCodec;

template <class V>
concept FieldValue = requires(V& value, const V& constValue, const FieldInput& in, LoadContext& context,
                              const CopyMap& copies) {
  { FieldCodec<V>::Read(in, value, context) } -> std::same_as<FieldError>;
  { FieldCodec<V>::Write(constValue) } -> std::same_as<nlohmann::json>;
  FieldCodec<V>::Remap(value, copies);
};

// Values that hold no references: a copy needs no re-pointing.
struct PlainCodec {
  template <class V>
  static void Remap(V& /*value*/, const CopyMap& /*copies*/) {}
};

template <>
struct FieldCodec<bool> : PlainCodec {
  static FieldError Read(const FieldInput& in, bool& out, LoadContext& context);
  static nlohmann::json Write(bool value);
};

template <std::integral I>
  requires(!std::same_as<I, bool>)
struct FieldCodec<I> : PlainCodec {
  static FieldError Read(const FieldInput& in, I& out, LoadContext& /*context*/) {
    auto value = in.Integer();
    if (!value) return Expected("a whole number", in);
    if (!std::in_range<I>(*value)) return fmt::format("{} is out of range", *value);
    out = static_cast<I>(*value);
    return {};
  }
  static nlohmann::json Write(I value) { return value; }
};

// Floats are written in their shortest form, so 0.1f reads back as 0.1 rather than 0.100000001.
double ShortestDouble(float value);

template <std::floating_point F>
struct FieldCodec<F> : PlainCodec {
  static FieldError Read(const FieldInput& in, F& out, LoadContext& /*context*/) {
    auto value = in.Number();
    if (!value) return Expected("a number", in);
    out = static_cast<F>(*value);
    return {};
  }
  static nlohmann::json Write(F value) {
    if constexpr (std::same_as<F, float>) return ShortestDouble(value);
    return value;
  }
};

template <>
struct FieldCodec<std::string> : PlainCodec {
  static FieldError Read(const FieldInput& in, std::string& out, LoadContext& context);
  static nlohmann::json Write(const std::string& value);
};

template <>
struct FieldCodec<Vector2> : PlainCodec {
  static FieldError Read(const FieldInput& in, Vector2& out, LoadContext& context);
  static nlohmann::json Write(Vector2 value);
};

template <>
struct FieldCodec<Vector3> : PlainCodec {
  static FieldError Read(const FieldInput& in, Vector3& out, LoadContext& context);
  static nlohmann::json Write(Vector3 value);
};

template <>
struct FieldCodec<Quaternion> : PlainCodec {
  static FieldError Read(const FieldInput& in, Quaternion& out, LoadContext& context);
  static nlohmann::json Write(Quaternion value);
};

// [r, g, b, a], or [r, g, b] for an opaque colour.
template <>
struct FieldCodec<Color> : PlainCodec {
  static FieldError Read(const FieldInput& in, Color& out, LoadContext& context);
  static nlohmann::json Write(Color value);
};

template <>
struct FieldCodec<PrefabRef> : PlainCodec {
  static FieldError Read(const FieldInput& in, PrefabRef& out, LoadContext& context);
  static nlohmann::json Write(const PrefabRef& value);
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { std::size(EnumNames<E>::names); };

template <NamedEnum E>
inline constexpr auto kEnumNames = [] {
  std::array<std::string_view, std::size(EnumNames<E>::names)> views{};
  for (size_t i = 0; i < views.size(); ++i) views[i] = EnumNames<E>::names[i];
  return views;
}();

FieldError ReadEnumIndex(const FieldInput& in, std::span<const std::string_view> names, size_t& index);
nlohmann::json WriteEnumIndex(int64_t value, std::span<const std::string_view> names);

template <NamedEnum E>
struct FieldCodec<E> : PlainCodec {
  static FieldError Read(const FieldInput& in, E& out, LoadContext& /*context*/) {
    size_t index = 0;
    if (auto error = ReadEnumIndex(in, kEnumNames<E>, index)) return error;
    out = static_cast<E>(index);
    return {};
  }
  static nlohmann::json Write(E value) { return WriteEnumIndex(static_cast<int64_t>(value), kEnumNames<E>); }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static FieldError Read(const FieldInput& in, std::vector<V>& out, LoadContext& context) {
    auto items = in.Array();
    if (!items) return Expected("an array", in);
    // Sized once: deferred references keep the address of their element.
    out.assign(items->size(), V{});
    for (size_t i = 0; i < items->size(); ++i) {
      FieldError error;
      if constexpr (std::same_as<V, bool>) {
        bool item = false;
        error = FieldCodec<bool>::Read((*items)[i], item, context);
        out[i] = item;
      } else {
        error = FieldCodec<V>::Read((*items)[i], out[i], context);
      }
      if (error) return fmt::format("item {}: {}", i, *error);
    }
    return {};
  }
  static nlohmann::json Write(const std::vector<V>& value) {
    auto items = nlohmann::json::array();
    for (const auto& item : value) items.push_back(FieldCodec<V>::Write(item));
    return items;
  }
  static void Remap(std::vector<V>& value, const CopyMap& copies) {
    if constexpr (!std::same_as<V, bool>)
      for (auto& item : value) FieldCodec<V>::Remap(item, copies);
  }
};

// Object paths from a root: "House/Door". Every object in a scene has one.
std::string PathOf(const GameObject& object);
// Reads a path (null or "" for none) and defers `bind` to the object at it.
FieldError ReadObjectPath(const FieldInput& in, LoadContext& context, LoadContext::Binder bind);
Object* CopyOf(const CopyMap& copies, const Object* original);
// The name of a component type for messages: its registered name, else the C++ one.
std::string ComponentTypeName(std::type_index type);

template <class T>
  requires std::same_as<T, GameObject> || std::derived_from<T, Component>
struct FieldCodec<Ref<T>> {
  static FieldError Read(const FieldInput& in, Ref<T>& out, LoadContext& context) {
    out.Reset();
    return ReadObjectPath(in, context, [&out](GameObject& target) -> FieldError {
      if constexpr (std::same_as<T, GameObject>) {
        out = &target;
      } else {
        T* found = target.GetComponent<T>();
        if (!found) return fmt::format("no {} component", ComponentTypeName(typeid(T)));
        out = found;
      }
      return {};
    });
  }
  static nlohmann::json Write(const Ref<T>& value) {
    if (!value) return nullptr;
    if constexpr (std::same_as<T, GameObject>) {
      return PathOf(*value);
    } else {
      return PathOf(value->GetGameObject());
    }
  }
  static void Remap(Ref<T>& value, const CopyMap& copies) {
    if (Object* copy = CopyOf(copies, value.Get())) value = dynamic_cast<T*>(copy);
  }
};

struct FieldInfo {
  std::string name;
  std::function<FieldError(Component& component, const FieldInput& in, LoadContext& context)> read;
  std::function<nlohmann::json(const Component& component)> write;
  // Copies the value from `original` and re-points references into the copied hierarchy.
  std::function<void(const Component& original, Component& copy, const CopyMap& copies)> copy;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  // Makes one on `object` through GameObject::Attach, with the type's frame hooks.
  Component& (*addTo)(GameObject& object) = nullptr;
  std::vector<FieldInfo> fields;

  const FieldInfo* FindField(std::string_view fieldName) const;
  // A second field of the same name is a programming error: logged and dropped.
  void AddField(FieldInfo field);
  // "value, target" (or "no fields") for messages.
  std::string FieldNames() const;
};

// Adds fields to a registered type; a refused registration drops them.
template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType* type) : type_(type) {}

  template <class V, class Owner>
    requires std::derived_from<T, Owner> && FieldValue<V>
  ComponentTypeBuilder& Field(std::string name, V Owner::*member) {
    if (!type_) return *this;
    FieldInfo field;
    field.name = std::move(name);
    field.read = [member](Component& c, const FieldInput& in, LoadContext& context) {
      return FieldCodec<V>::Read(in, static_cast<T&>(c).*member, context);
    };
    field.write = [member](const Component& c) { return FieldCodec<V>::Write(static_cast<const T&>(c).*member); };
    field.copy = [member](const Component& original, Component& copy, const CopyMap& copies) {
      V& value = static_cast<T&>(copy).*member;
      value = static_cast<const T&>(original).*member;
      FieldCodec<V>::Remap(value, copies);
    };
    type_->AddField(std::move(field));
    return *this;
  }

 private:
  ComponentType* type_ = nullptr;
};

class ComponentRegistry {
 public:
  // One per process.
  static ComponentRegistry& Instance();

  // Registering a name or a type twice is a programming error: logged, and the second ignored.
  template <class T>
    requires std::derived_from<T, Component> && std::default_initializable<T>
  ComponentTypeBuilder<T> Register(std::string name) {
    auto addTo = [](GameObject& object) -> Component& {
      return object.Attach(std::make_unique<T>(), FrameHooksOf<T>());
    };
    return ComponentTypeBuilder<T>(Add(std::move(name), typeid(T), addTo));
  }

  const ComponentType* Find(std::string_view name) const;
  // The exact type of `component`; nullptr when it is not registered.
  const ComponentType* TypeOf(const Component& component) const;
  const ComponentType* TypeOf(std::type_index type) const;

  // {"type", "enabled" (when false), "fields"}; nothing for an unregistered type.
  std::optional<nlohmann::json> Write(const Component& component) const;

 private:
  ComponentType* Add(std::string name, std::type_index type, Component& (*addTo)(GameObject&));

  std::vector<std::unique_ptr<ComponentType>> types_;
  std::map<std::string, ComponentType*, std::less<>> byName_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
};

}  // namespace engine

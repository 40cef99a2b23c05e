/*
 * Converts field values of scene and prefab files to component members and back, driven by the
 * table of registered component types. A FieldInfo's read function hands a FieldInput to the
 * FieldCodec of the member's type, which answers with an error text, or with nothing on success.
 * Object references are not resolved while reading: ReadObjectPath passes a binder to the
 * LoadContext for later. ComponentRegistry::Write goes the other way, from a component's dynamic
 * type to its entry and through each field's write function.
 */
#include "engine/core/ComponentRegistry.h"

#include <cxxabi.h>
#include <simdjson.h>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "engine/core/Palette.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"

namespace engine {

namespace dom = simdjson::dom;

// --- FieldInput -------------------------------------------------------------------------

// The element is a small trivially copyable view into its document; keeping its bytes here
// keeps simdjson out of every header that registers components.
static_assert(sizeof(dom::element) == sizeof(std::array<std::byte, 16>));
static_assert(std::is_trivially_copyable_v<dom::element>);

// Only the view is copied, so the parsed document has to outlive this object and every string_view
// taken from it.
FieldInput::FieldInput(const dom::element& element) { std::memcpy(element_.data(), &element, sizeof element); }

dom::element FieldInput::Element() const {
  dom::element element;
  std::memcpy(static_cast<void*>(&element), element_.data(), sizeof element);
  return element;
}

bool FieldInput::IsNull() const { return Element().is_null(); }

std::optional<bool> FieldInput::Bool() const {
  bool value = false;
  if (Element().get_bool().get(value)) return std::nullopt;
  return value;
}

std::optional<double> FieldInput::Number() const {
  double value = 0.0;
  // simdjson also converts whole numbers here, so 3 reads as 3.0.
  if (Element().get_double().get(value)) return std::nullopt;
  return value;
}

std::optional<int64_t> FieldInput::Integer() const {
  dom::element element = Element();
  int64_t whole = 0;
  if (!element.get_int64().get(whole)) return whole;
  double value = 0.0;
  // An integer above 2^63 - 1 is held as unsigned, so get_int64 fails, is_double is false and it
  // is refused here. 3.0 goes on and passes the trunc test below; 3.5 fails it.
  if (!element.is_double() || element.get_double().get(value)) return std::nullopt;
  // 2^63 is exact as a double; anything at or past it does not fit.
  if (std::trunc(value) != value || std::abs(value) >= 9223372036854775808.0) return std::nullopt;
  return static_cast<int64_t>(value);
}

std::optional<std::string_view> FieldInput::String() const {
  std::string_view value;
  if (Element().get_string().get(value)) return std::nullopt;
  return value;
}

std::optional<std::vector<FieldInput>> FieldInput::Array() const {
  dom::array array;
  if (Element().get_array().get(array)) return std::nullopt;
  std::vector<FieldInput> items;
  items.reserve(array.size());
  for (dom::element item : array) items.emplace_back(item);
  return items;
}

bool FieldInput::Numbers(std::span<float> out) const {
  dom::array array;
  // A wrong length is refused before anything is written, but a bad item is found midway: [1, 2,
  // "x"] leaves 1 and 2 in `out`. The codecs below therefore read into a local array first.
  if (Element().get_array().get(array) || array.size() != out.size()) return false;
  size_t i = 0;
  for (dom::element item : array) {
    double value = 0.0;
    if (item.get_double().get(value)) return false;
    out[i++] = static_cast<float>(value);
  }
  return true;
}

std::string_view FieldInput::Describe() const {
  switch (Element().type()) {
    case dom::element_type::ARRAY: return "an array";
    case dom::element_type::OBJECT: return "an object";
    case dom::element_type::INT64:
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE: return "a number";
    case dom::element_type::STRING: return "a string";
    case dom::element_type::BOOL: return "a boolean";
    case dom::element_type::NULL_VALUE: return "null";
  }
  return "a value";
}

std::string Expected(std::string_view what, const FieldInput& got) {
  return fmt::format("expected {}, got {}", what, got.Describe());
}

// --- Codecs -----------------------------------------------------------------------------

double ShortestDouble(float value) {
  std::array<char, 32> text{};
  // to_chars picks the fewest digits that still identify the float, and parsing them as a double
  // drops the noise of widening: 0.3f goes through the text 0.3, where a plain cast gives about
  // 0.3000000119.
  auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  double shortest = value;
  std::from_chars(text.data(), written.ptr, shortest);
  return shortest;
}

FieldError FieldCodec<bool>::Read(const FieldInput& in, bool& out, LoadContext& /*context*/) {
  auto value = in.Bool();
  if (!value) return Expected("true or false", in);
  // Assigned only after a successful read, so a bad value leaves the member as it was.
  out = *value;
  return {};
}
nlohmann::json FieldCodec<bool>::Write(bool value) { return value; }

FieldError FieldCodec<std::string>::Read(const FieldInput& in, std::string& out, LoadContext& /*context*/) {
  auto value = in.String();
  if (!value) return Expected("a string", in);
  out = *value;
  return {};
}
nlohmann::json FieldCodec<std::string>::Write(const std::string& value) { return value; }

FieldError FieldCodec<Vector2>::Read(const FieldInput& in, Vector2& out, LoadContext& /*context*/) {
  std::array<float, 2> v{};
  if (!in.Numbers(v)) return Expected("[x, y]", in);
  out = {v[0], v[1]};
  return {};
}
nlohmann::json FieldCodec<Vector2>::Write(Vector2 value) {
  return {ShortestDouble(value.x), ShortestDouble(value.y)};
}

FieldError FieldCodec<Vector3>::Read(const FieldInput& in, Vector3& out, LoadContext& /*context*/) {
  std::array<float, 3> v{};
  if (!in.Numbers(v)) return Expected("[x, y, z]", in);
  out = {v[0], v[1], v[2]};
  return {};
}
nlohmann::json FieldCodec<Vector3>::Write(Vector3 value) {
  return {ShortestDouble(value.x), ShortestDouble(value.y), ShortestDouble(value.z)};
}

FieldError FieldCodec<Color>::Read(const FieldInput& in, Color& out, LoadContext& /*context*/) {
  if (auto name = in.String()) {
    auto named = Palette::Find(*name);
    if (!named) return fmt::format("there is no colour named '{}' in the palette", *name);
    out = *named;
    return {};
  }
  std::array<float, 4> v{0.f, 0.f, 0.f, 1.f};
  // [1, 0, 0] fails the first call on its length, before any write, so the alpha of 1 set above
  // survives the three-item read.
  if (!in.Numbers(v) && !in.Numbers(std::span(v).first<3>())) return Expected("[r, g, b, a] or a colour's name", in);
  out = {v[0], v[1], v[2], v[3]};
  return {};
}
nlohmann::json FieldCodec<Color>::Write(Color value) {
  return {ShortestDouble(value.r), ShortestDouble(value.g), ShortestDouble(value.b), ShortestDouble(value.a)};
}

FieldError FieldCodec<Quaternion>::Read(const FieldInput& in, Quaternion& out, LoadContext& /*context*/) {
  std::array<float, 3> v{};
  if (!in.Numbers(v)) return Expected("Euler degrees [x, y, z]", in);
  out = Quaternion::Euler(v[0], v[1], v[2]);
  return {};
}

namespace {
// Euler angles read back from a quaternion carry float noise (89.99999); a ten-thousandth of a
// degree is finer than anything the game sets.
double TidyAngle(float degrees) {
  // 89.99999 becomes 899999.9, rounds to 900000 and comes back as 90.
  double rounded = std::round(static_cast<double>(degrees) * 1e4) / 1e4;
  // 359.99999 has rounded up to 360 by now and is written as the equal angle 0.
  if (rounded >= 360.0) rounded -= 360.0;
  return ShortestDouble(static_cast<float>(rounded)) + 0.0;  // + 0.0 turns -0 into 0
}
}  // namespace

nlohmann::json FieldCodec<Quaternion>::Write(Quaternion value) {
  Vector3 e = value.EulerAngles();
  return {TidyAngle(e.x), TidyAngle(e.y), TidyAngle(e.z)};
}

FieldError FieldCodec<PrefabRef>::Read(const FieldInput& in, PrefabRef& out, LoadContext& context) {
  // Cleared first, so null and every error leave the default reference, not the previous one. An
  // empty name skips the prefab check.
  out = {};
  if (in.IsNull()) return {};
  auto name = in.String();
  if (!name) return Expected("a prefab name", in);
  if (!name->empty() && !context.HasPrefab(*name)) return fmt::format("no prefab named '{}'", *name);
  out.name = *name;
  return {};
}
nlohmann::json FieldCodec<PrefabRef>::Write(const PrefabRef& value) {
  if (!value.IsSet()) return nullptr;
  return value.name;
}

FieldError ReadEnumIndex(const FieldInput& in, std::span<const std::string_view> names, size_t& index) {
  auto name = in.String();
  if (!name) return Expected("a member name", in);
  // Names are in value order, so the position found is the enumerator's value: with Closed and
  // Open, the text Open gives 1. The match is exact, and `index` is untouched on failure.
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == *name) {
      index = i;
      return {};
    }
  return fmt::format("'{}' is not one of {}", *name, fmt::join(names, ", "));
}

nlohmann::json WriteEnumIndex(int64_t value, std::span<const std::string_view> names) {
  // A value without a name is written as a bare number: with two names, 1 gives the second name
  // and 5 stays 5. Negatives stop here because the cast below would turn them into huge indices.
  if (value < 0 || value >= static_cast<int64_t>(names.size())) return value;
  return names[static_cast<size_t>(value)];
}

std::string PathOf(const GameObject& object) {
  std::vector<const std::string*> names;
  // Collected from the object up to its root, then joined backwards: Knob, Door, House becomes
  // House/Door/Knob.
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) names.push_back(&t->GetGameObject().Name());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

FieldError ReadObjectPath(const FieldInput& in, LoadContext& context, LoadContext::Binder bind) {
  if (in.IsNull()) return {};
  auto path = in.String();
  if (!path) return Expected("an object path", in);
  // Success only means that the value was a string; the path itself is not looked up here. The
  // binder of a Ref field captures that field by reference, so the field must stay at its address
  // until the binder has run.
  if (!path->empty()) context.DeferReference(*path, std::move(bind));
  return {};
}

Object* CopyOf(const CopyMap& copies, const Object* original) {
  if (!original) return nullptr;
  auto it = copies.find(original);
  // An original outside the copied hierarchy gives nullptr, which the Remap of a Ref takes as
  // leave alone, so the copy keeps pointing at the outside object.
  return it == copies.end() ? nullptr : it->second;
}

std::string ComponentTypeName(std::type_index type) {
  if (const ComponentType* registered = ComponentRegistry::Instance().TypeOf(type)) return registered->name;
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free must release it.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  return status == 0 && demangled ? demangled.get() : type.name();
}

// --- Registry ---------------------------------------------------------------------------

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
  for (const auto& field : fields)
    if (field.name == fieldName) return &field;
  return nullptr;
}

void ComponentType::AddField(FieldInfo field) {
  if (FindField(field.name)) {
    return Report().Error("component {} already has a field '{}'; the second one is ignored", name, field.name);
  }
  fields.push_back(std::move(field));
}

std::string ComponentType::FieldNames() const {
  if (fields.empty()) return "no fields";
  std::string names;
  for (const auto& field : fields) {
    if (!names.empty()) names += ", ";
    names += field.name;
  }
  return names;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

ComponentType* ComponentRegistry::Add(std::string name, std::type_index type, Component& (*addTo)(GameObject&)) {
  // Both checks come before any table is touched, so a refused registration changes nothing.
  if (byName_.contains(name)) {
    return Report().Fail(nullptr, "component type '{}' is registered twice; the second registration is ignored", name);
  }
  if (auto it = byType_.find(type); it != byType_.end()) {
    return Report().Fail(nullptr, "'{}' is already registered as '{}'; the second registration is ignored", name,
                         it->second->name);
  }
  auto entry = std::make_unique<ComponentType>();
  entry->name = std::move(name);
  entry->type = type;
  entry->addTo = addTo;
  // The entry lives on the heap, so this pointer stays valid while types_ grows; both maps and the
  // builder rely on that.
  ComponentType* added = entry.get();
  types_.push_back(std::move(entry));
  // `name` has been moved from by now, so the key is copied from the entry.
  byName_.emplace(added->name, added);
  byType_.emplace(type, added);
  return added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::TypeOf(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// typeid on a reference gives the dynamic type, so an unregistered subclass of a registered type
// is not found.
const ComponentType* ComponentRegistry::TypeOf(const Component& component) const { return TypeOf(typeid(component)); }

std::optional<nlohmann::json> ComponentRegistry::Write(const Component& component) const {
  const ComponentType* type = TypeOf(component);
  if (!type) return std::nullopt;
  // The double braces make an object with one pair; single braces would make a two-item array.
  nlohmann::json out = {{"type", type->name}};
  if (!component.Enabled()) out["enabled"] = false;
  auto fields = nlohmann::json::object();
  // nlohmann::json sorts object keys, so fields come out alphabetically, not in registration
  // order.
  for (const auto& field : type->fields) fields[field.name] = field.write(component);
  if (!fields.empty()) out["fields"] = std::move(fields);
  return out;
}

}  // namespace engine

/*
 * Builds scenes and prefabs from JSON files and writes live objects back in the same layout.
 * ParseFile turns a file into a simdjson document, and a FileReader walks it depth first, creating
 * objects in the target Scene and stopping at the first problem with a message that names the
 * place. References between objects are paths, queued during the walk and bound only when the
 * whole file has been read. Scenes are parsed into the one shared parser, whereas each prefab
 * keeps its own document in a process-wide cache, so later builds need no parsing.
 */
#include "engine/core/SceneFile.h"

#include <simdjson.h>
#include <algorithm>
#include <array>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/core/FileLimit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace fs = std::filesystem;
namespace dom = simdjson::dom;

namespace {

// Names come from the command line and from files: keep them inside the content folder.
bool IsSafeName(std::string_view name) {
  // A subfolder such as "a/b" passes, while "/a" and "../a" do not. The two dots are refused
  // wherever they stand, so "a..b" fails too. A zero byte would end the name early in calls that
  // take C strings.
  return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// The error_code overload does not throw on a file system error; a path that cannot be examined
// counts as no file.
bool IsFile(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

// One parser keeps its buffers from file to file. It must not be used from two threads at once.
dom::parser& Parser() {
  static dom::parser parser;
  return parser;
}

// "[json.exception.parse_error.101] parse error at ..." without the bracket.
std::string_view WithoutExceptionId(std::string_view what) {
  auto bracket = what.find("] ");
  // Adding 2 skips the bracket and the space after it. Text without the prefix comes back
  // unchanged, and the result points into the caller's string.
  if (what.starts_with("[json.exception") && bracket != std::string_view::npos) what.remove_prefix(bracket + 2);
  return what;
}

// simdjson says what is wrong but not where; the slower parser finds the place.
std::string DescribeParseError(const simdjson::padded_string& text, simdjson::error_code error) {
  // Parses the text a second time, which costs something only after a failure. Should this parser
  // accept what simdjson refused, control falls through to simdjson's own message.
  try {
    [[maybe_unused]] auto parsed = nlohmann::json::parse(std::string_view(text.data(), text.size()));
  } catch (const nlohmann::json::parse_error& e) {
    return fmt::format("not valid JSON: {} (byte {})", WithoutExceptionId(e.what()), e.byte);
  } catch (const nlohmann::json::exception& e) {  // a number past the range of a double
    return fmt::format("not valid JSON: {}", WithoutExceptionId(e.what()));
  }
  return fmt::format("not valid JSON: {}", simdjson::error_message(error));
}

// Into `document` when given, else into the parser's own (valid until the next parse).
std::optional<dom::element> ParseFile(const fs::path& file, dom::document* document) {
  // The largest map is a few hundred kilobytes.
  constexpr FileLimit kSceneLimit{"a scene or prefab file", 64 * kMebibyte};
  // Checked before the load, so an oversized file is never read into memory.
  if (auto tooLarge = CheckFileSize(file, kSceneLimit)) {
    Report(fmt::format("{}: {}", file.string(), *tooLarge));
    return std::nullopt;
  }
  simdjson::padded_string text;
  // simdjson's get() returns an error code, so a true result means failure, here and in the
  // similar tests below.
  if (simdjson::padded_string::load(file.string()).get(text)) {
    Report().Error("{}: cannot be read", file.string());
    return std::nullopt;
  }
  dom::element root;
  // The document keeps its own copy of the strings, so the returned element does not depend on
  // `text`, which ends with this function.
  auto error = document ? Parser().parse_into_document(*document, text).get(root) : Parser().parse(text).get(root);
  if (error) {
    Report().Error("{}: {}", file.string(), DescribeParseError(text, error));
    return std::nullopt;
  }
  return root;
}

// "House/Hall/Bag" -> "House", "Hall/Bag"
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
  auto slash = path.find('/');
  // The last name of a path leaves an empty rest, which Descend takes as having arrived.
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// An empty path means `from` itself, so "House/" finds the same object as "House". Null when no
// branch matches.
GameObject* Descend(Transform& from, std::string_view path) {
  if (path.empty()) return &from.GetGameObject();
  auto [name, rest] = SplitFirst(path);
  // Siblings may share a name: try each until the rest of the path matches.
  for (Transform* child : from.Children())
    if (child->GetGameObject().Name() == name)
      if (GameObject* found = Descend(*child, rest)) return found;
  return nullptr;
}

// Roots may share a name as well, so a root whose children do not match is passed over for the
// next one.
GameObject* FindByPath(const std::vector<GameObject*>& roots, std::string_view path) {
  auto [name, rest] = SplitFirst(path);
  for (GameObject* root : roots)
    if (root->Name() == name)
      if (GameObject* found = Descend(root->GetTransform(), rest)) return found;
  return nullptr;
}

// The order must match kObjectKeys, because an index into that array is cast to this enum: "layer"
// is found at 2, which is Layer. A new key goes into both at the same position.
enum class ObjectKey { Name, Tag, Layer, Active, Position, Rotation, Scale, Components, Children };
constexpr std::array<std::string_view, 9> kObjectKeys = {"name",     "tag",   "layer",      "active",  "position",
                                                        "rotation", "scale", "components", "children"};
// Tied to kComponentKeys by position in the same way.
enum class ComponentKey { Type, Enabled, Fields };
constexpr std::array<std::string_view, 3> kComponentKeys = {"type", "enabled", "fields"};

// The index of `key` in `keys`, or keys.size().
template <size_t N>
size_t KeyIndex(const std::array<std::string_view, N>& keys, std::string_view key) {
  return static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

// Marks key number `index` as seen; false when it already was (a key given twice).
bool FirstSighting(uint32_t& seen, size_t index) {
  // Index 2 gives bit 4: the first call turns `seen` from 0 into 4 and returns true, the second
  // finds the bit set and returns false. The index must be below 32, so callers rule out unknown
  // keys first.
  const uint32_t bit = 1u << index;
  const bool first = (seen & bit) == 0;
  seen |= bit;
  return first;
}

std::string ObjectWhere(const GameObject& object) { return fmt::format("object '{}'", PathOf(object)); }
std::string FieldWhere(const GameObject& object, std::string_view field) {
  return fmt::format("object '{}' field '{}'", PathOf(object), field);
}
std::string FieldWhere(const GameObject& object, std::string_view field, const ComponentType& type) {
  return fmt::format("object '{}' field '{}' of {}", PathOf(object), field, type.name);
}

// Reads one file into a scene. The first problem stops it and is kept as the error.
class FileReader final : public LoadContext {
 public:
  // With holdRoot the file must hold one object, whose root stays inactive (see RootActive).
  FileReader(std::string file, Scene& scene, bool holdRoot)
      : file_(std::move(file)), scene_(scene), holdRoot_(holdRoot) {}

  // Call this once, then BindReferences. When either returns false, the objects made so far are
  // still in the scene and Error() holds the reason.
  bool ReadFile(dom::element root);
  bool BindReferences();
  const std::vector<GameObject*>& Roots() const { return roots_; }
  bool RootActive() const { return rootActive_; }
  const std::string& Error() const { return error_; }

  // Called through LoadContext while a field is being read. The current owner, type and field are
  // copied along, so that a failed binding can still name the field it came from.
  void DeferReference(std::string_view path, Binder bind) override {
    pending_.push_back({std::string(path), std::move(bind), owner_, type_, field_});
  }
  bool HasPrefab(std::string_view name) const override { return PrefabLibrary::Exists(name); }

 private:
  // Holds its own copy of the path, but only points at the owner, so binding has to happen while
  // the objects still exist.
  struct Pending {
    std::string path;
    Binder bind;
    GameObject* owner = nullptr;
    const ComponentType* type = nullptr;
    const FieldInfo* field = nullptr;
  };

  bool ReadObject(dom::element json, GameObject* parent, size_t index);
  FieldError ReadObjectKey(GameObject& object, ObjectKey key, dom::element value);
  bool ReadComponents(GameObject& object, dom::element json);
  bool ReadComponent(GameObject& object, dom::element json);
  bool ReadFields(GameObject& object, Component& component, const ComponentType& type, dom::element json);
  bool Fail(std::string_view where, std::string_view what);

  // Reads a V and hands it to `apply` when it was good.
  template <class V, class Apply>
  FieldError ReadAs(dom::element json, Apply apply) {
    // On an error `apply` is not called, so the target keeps the value it had.
    V value{};
    FieldError error = FieldCodec<V>::Read(FieldInput(json), value, *this);
    if (!error) apply(std::move(value));
    return error;
  }

  std::string file_;
  Scene& scene_;
  bool holdRoot_ = false;
  // The "active" value the file gives a held root, kept for the caller because the root itself
  // stays off. It remains true when the key is absent.
  bool rootActive_ = true;
  std::vector<GameObject*> roots_;
  std::vector<Pending> pending_;
  // Where the field being read lives, for DeferReference.
  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  const FieldInfo* field_ = nullptr;
  std::vector<bool> seenFields_;  // kept between components to save allocations
  std::string error_;
};

// Always returns false, so that callers can report and leave in one statement. An empty `where` is
// left out of the message.
bool FileReader::Fail(std::string_view where, std::string_view what) {
  error_ = where.empty() ? fmt::format("{}: {}", file_, what) : fmt::format("{}: {}: {}", file_, where, what);
  return false;
}

bool FileReader::ReadFile(dom::element root) {
  dom::object top;
  if (root.get_object().get(top)) return Fail({}, Expected("an object with \"objects\"", FieldInput(root)));
  // Collected in a loop instead of looked up by key, so that unknown and repeated keys are
  // noticed.
  std::optional<dom::element> objectsJson;
  for (const auto& field : top) {
    if (field.key != "objects") return Fail({}, fmt::format("unknown key '{}' (a file has only \"objects\")", field.key));
    if (objectsJson) return Fail({}, "\"objects\" is given twice");
    objectsJson = field.value;
  }
  // A default dom::array points at no document: reading it would crash.
  if (!objectsJson) return Fail({}, "has no \"objects\"");
  dom::array objects;
  if (objectsJson->get_array().get(objects))
    return Fail({}, fmt::format("\"objects\": {}", Expected("an array", FieldInput(*objectsJson))));
  // PrefabLibrary::Build relies on this when it takes the front of Roots().
  if (holdRoot_ && objects.size() != 1)
    return Fail({}, fmt::format("a prefab holds exactly one object, not {}", objects.size()));
  size_t index = 0;
  for (dom::element object : objects)
    if (!ReadObject(object, nullptr, index++)) return false;
  return true;
}

bool FileReader::ReadObject(dom::element json, GameObject* parent, size_t index) {
  // Names an object by its position until its name is known: the third one at the top level reads
  // "object '[2]'".
  auto unnamed = [&] {
    return fmt::format("object '{}[{}]'", parent ? PathOf(*parent) + "/" : std::string(), index);
  };
  dom::object fields;
  if (json.get_object().get(fields)) return Fail(unnamed(), Expected("an object", FieldInput(json)));
  // Looked up ahead of the other keys, since the object cannot be created without it and the file
  // may give its keys in any order.
  dom::element nameJson;
  if (fields["name"].get(nameJson)) return Fail(unnamed(), "has no \"name\"");
  auto name = FieldInput(nameJson).String();
  if (!name) return Fail(unnamed(), fmt::format("\"name\": {}", Expected("a string", FieldInput(nameJson))));

  GameObject& object = scene_.CreateObject(std::string(*name));
  if (parent) {
    object.GetTransform().SetParent(&parent->GetTransform(), false);
  } else {
    roots_.push_back(&object);
    // In a running scene CreateObject has already made the root active. It is switched off before
    // the file's components are added, so they do not come to life half read.
    if (holdRoot_) object.SetActive(false);
  }

  // Components before children, whatever the key order, so frame order follows object order.
  std::optional<dom::element> components;
  std::optional<dom::element> children;
  uint32_t seen = 0;
  for (const auto& field : fields) {
    size_t key = KeyIndex(kObjectKeys, field.key);
    if (key == kObjectKeys.size())
      return Fail(ObjectWhere(object), fmt::format("unknown key '{}' (an object has {})", field.key, fmt::join(kObjectKeys, ", ")));
    if (!FirstSighting(seen, key)) return Fail(FieldWhere(object, field.key), "given twice");
    // Only remembered here; both lists are read after the loop, when the object's own keys have
    // been applied.
    if (static_cast<ObjectKey>(key) == ObjectKey::Components) {
      components = field.value;
    } else if (static_cast<ObjectKey>(key) == ObjectKey::Children) {
      children = field.value;
    } else if (auto error = ReadObjectKey(object, static_cast<ObjectKey>(key), field.value)) {
      return Fail(FieldWhere(object, field.key), *error);
    }
  }
  if (components && !ReadComponents(object, *components)) return false;
  if (!children) return true;
  dom::array list;
  if (children->get_array().get(list))
    return Fail(FieldWhere(object, "children"), Expected("an array of objects", FieldInput(*children)));
  size_t childIndex = 0;
  // Recurses once for each level of children; the nesting limit of simdjson bounds the depth.
  for (dom::element child : list)
    if (!ReadObject(child, &object, childIndex++)) return false;
  return true;
}

// An empty FieldError means success. The caller adds the object and key to any message returned.
FieldError FileReader::ReadObjectKey(GameObject& object, ObjectKey key, dom::element value) {
  Transform& transform = object.GetTransform();
  switch (key) {
    case ObjectKey::Tag: return ReadAs<std::string>(value, [&](std::string tag) { object.SetTag(std::move(tag)); });
    case ObjectKey::Position: return ReadAs<Vector3>(value, [&](Vector3 p) { transform.SetLocalPosition(p); });
    case ObjectKey::Rotation: return ReadAs<Quaternion>(value, [&](Quaternion q) { transform.SetLocalRotation(q); });
    case ObjectKey::Scale: return ReadAs<Vector3>(value, [&](Vector3 s) { transform.SetLocalScale(s); });
    case ObjectKey::Active:
      return ReadAs<bool>(value, [&](bool active) {
        // Applies to the held root alone. Its children take their own flag directly, as they are
        // covered by the inactive root above them.
        if (holdRoot_ && !transform.Parent()) {
          rootActive_ = active;
        } else {
          object.SetActive(active);
        }
      });
    case ObjectKey::Layer: {
      std::string name;
      if (auto error = FieldCodec<std::string>::Read(FieldInput(value), name, *this)) return error;
      // Resolved before the object is touched, so an unknown name leaves its layer as it was.
      int layer = LayerMask::NameToLayer(name);
      if (layer < 0) return fmt::format("unknown layer '{}'", name);
      object.SetLayer(layer);
      return {};
    }
    default: return {};  // the name was read first; components and children are read after
  }
}

bool FileReader::ReadComponents(GameObject& object, dom::element json) {
  dom::array list;
  if (json.get_array().get(list)) return Fail(FieldWhere(object, "components"), Expected("an array", FieldInput(json)));
  for (dom::element component : list)
    if (!ReadComponent(object, component)) return false;
  return true;
}

bool FileReader::ReadComponent(GameObject& object, dom::element json) {
  dom::object keys;
  if (json.get_object().get(keys))
    return Fail(FieldWhere(object, "components"), Expected("an object with \"type\"", FieldInput(json)));
  dom::element typeJson;
  // The type is needed before the component can be made, wherever it stands among the keys.
  if (keys["type"].get(typeJson)) return Fail(FieldWhere(object, "components"), "a component has no \"type\"");
  auto typeName = FieldInput(typeJson).String();
  if (!typeName)
    return Fail(FieldWhere(object, "components"), fmt::format("\"type\": {}", Expected("a type name", FieldInput(typeJson))));
  const ComponentType* type = ComponentRegistry::Instance().Find(*typeName);
  if (!type) return Fail(ObjectWhere(object), fmt::format("unknown component type '{}'", *typeName));

  // Added before its keys are read, so whatever the file leaves out keeps the component's own
  // default. The scene is not running yet, or the prefab's root is inactive, while the fields are
  // filled in.
  Component& component = type->addTo(object);
  uint32_t seen = 0;
  for (const auto& field : keys) {
    size_t key = KeyIndex(kComponentKeys, field.key);
    if (key == kComponentKeys.size())
      return Fail(fmt::format("{} component {}", ObjectWhere(object), type->name),
                  fmt::format("unknown key '{}' (a component has {})", field.key, fmt::join(kComponentKeys, ", ")));
    if (!FirstSighting(seen, key)) return Fail(FieldWhere(object, field.key, *type), "given twice");
    // "type" matches neither branch, as it has been dealt with above, but it still passes the
    // check for repeats.
    if (static_cast<ComponentKey>(key) == ComponentKey::Enabled) {
      if (auto error = ReadAs<bool>(field.value, [&](bool on) { component.SetEnabled(on); }))
        return Fail(FieldWhere(object, "enabled", *type), *error);
    } else if (static_cast<ComponentKey>(key) == ComponentKey::Fields) {
      if (!ReadFields(object, component, *type, field.value)) return false;
    }
  }
  return true;
}

bool FileReader::ReadFields(GameObject& object, Component& component, const ComponentType& type, dom::element json) {
  dom::object fields;
  if (json.get_object().get(fields))
    return Fail(fmt::format("{} component {}", ObjectWhere(object), type.name),
                fmt::format("\"fields\": {}", Expected("an object", FieldInput(json))));
  // A field given twice would be read twice, and references into a list would be left behind.
  seenFields_.assign(type.fields.size(), false);
  for (const auto& entry : fields) {
    const FieldInfo* field = type.FindField(entry.key);
    if (!field)
      return Fail(FieldWhere(object, entry.key, type), fmt::format("no such field ({} has {})", type.name, type.FieldNames()));
    // FindField points into type.fields, so the difference is the field's position: the third
    // field gives 2.
    auto index = static_cast<size_t>(field - type.fields.data());
    if (seenFields_[index]) return Fail(FieldWhere(object, entry.key, type), "given twice");
    seenFields_[index] = true;
    // Set before the read, because DeferReference copies these three if the field turns out to
    // hold a reference.
    owner_ = &object;
    type_ = &type;
    field_ = field;
    if (auto error = field->read(component, FieldInput(entry.value), *this))
      return Fail(FieldWhere(object, entry.key, type), *error);
  }
  return true;
}

// Runs after the whole file is read, so a path may name an object that comes later in it.
bool FileReader::BindReferences() {
  for (auto& ref : pending_) {
    auto where = [&] { return FieldWhere(*ref.owner, ref.field->name, *ref.type); };
    // Paths start at a root of this file, as in "House/Hall/Bag". Only the roots this reader made
    // are searched, so a prefab cannot refer to objects elsewhere in the scene.
    GameObject* target = FindByPath(roots_, ref.path);
    if (!target) return Fail(where(), fmt::format("no object at path '{}'", ref.path));
    if (auto error = ref.bind(*target)) return Fail(where(), fmt::format("{} at path '{}'", *error, ref.path));
  }
  pending_.clear();
  return true;
}

// Existence and content are cached separately: Exists fills in only the flag, and root stays empty
// until a Build has parsed the file.
struct PrefabEntry {
  bool exists = false;
  std::unique_ptr<dom::document> document;  // on the heap: elements point into it
  std::optional<dom::element> root;
};

struct PrefabCache {
  fs::path folder;
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, PrefabEntry, std::less<>> entries;
};

PrefabCache& Prefabs() {
  static PrefabCache cache;
  return cache;
}

fs::path PrefabPath(std::string_view name) { return Prefabs().folder / (std::string(name) + ".json"); }

}  // namespace

SceneFile::SceneFile(fs::path contentFolder, std::vector<fs::path> moreContentFolders) {
  // The main folder comes first, so its scene wins when several folders have one of the same name.
  // Prefabs are taken from the main folder only.
  sceneFolders_.push_back(contentFolder / "scenes");
  for (const fs::path& folder : moreContentFolders) sceneFolders_.push_back(folder / "scenes");
  PrefabLibrary::SetContentFolder(contentFolder);
}

// The name is tested first, so a refused one never reaches the disk.
bool SceneFile::Has(std::string_view name) const {
  return IsSafeName(name) && IsFile(FileOf(name));
}

fs::path SceneFile::FileOf(std::string_view name) const {
  const std::string file = std::string(name) + ".json";
  for (const fs::path& folder : sceneFolders_)
    if (IsFile(folder / file)) return folder / file;
  // With no match the path in the main folder is returned, which gives the later read error a file
  // to name.
  return sceneFolders_.front() / file;
}

std::unique_ptr<Scene> SceneFile::Build(std::string_view name) {
  if (!IsSafeName(name)) {
    Report().Error("'{}' is not a scene name", name);
    return nullptr;
  }
  fs::path file = FileOf(name);
  // This root lives in the shared parser, so no other scene may be parsed until the reader is done
  // with it.
  auto root = ParseFile(file, nullptr);
  if (!root) return nullptr;
  // The scene is not running while it is filled. If reading fails it is dropped, and its
  // destructor takes its components out of the frame list.
  auto scene = std::make_unique<Scene>(std::string(name));
  FileReader reader(file.string(), *scene, false);
  if (!reader.ReadFile(*root) || !reader.BindReferences()) {
    Report().Error("{}", reader.Error());
    return nullptr;
  }
  return scene;
}

void PrefabLibrary::SetContentFolder(const fs::path& contentFolder) {
  Prefabs().folder = contentFolder / "prefabs";
  // Cached answers and documents belong to the old folder. Elements of a dropped document become
  // invalid, so this must not happen during a build.
  Prefabs().entries.clear();
}

bool PrefabLibrary::Exists(std::string_view name) {
  if (!IsSafeName(name)) return false;
  auto& entries = Prefabs().entries;
  auto it = entries.find(name);
  // A missing file is remembered as well, so a prefab added later is not noticed until
  // SetContentFolder clears the cache.
  if (it == entries.end()) {
    PrefabEntry entry;
    entry.exists = IsFile(PrefabPath(name));
    it = entries.emplace(std::string(name), std::move(entry)).first;
  }
  return it->second.exists;
}

std::optional<PrefabLibrary::Built> PrefabLibrary::Build(std::string_view name, Scene& scene) {
  fs::path file = PrefabPath(name);
  if (!Exists(name)) {
    Report().Error("{}: there is no such prefab", file.string());
    return std::nullopt;
  }
  // Exists has just made sure the entry is there. References to map entries survive insertions, so
  // this one stays valid when reading the file asks about other prefabs.
  PrefabEntry& entry = Prefabs().entries.find(name)->second;
  // Parsed on the first build only. A failed parse leaves root empty, so the next build tries the
  // file again.
  if (!entry.root) {
    auto document = std::make_unique<dom::document>();
    entry.root = ParseFile(file, document.get());
    if (!entry.root) return std::nullopt;
    entry.document = std::move(document);
  }
  FileReader reader(file.string(), scene, true);
  // The root is returned inactive, together with the state the file wants for it, so the caller
  // can prepare it before switching it on.
  if (reader.ReadFile(*entry.root) && reader.BindReferences()) return Built{reader.Roots().front(), reader.RootActive()};
  Report().Error("{}", reader.Error());
  // The objects already stand in the caller's scene, so they leave through the runtime's destroy
  // queue.
  for (GameObject* root : reader.Roots()) Runtime::Current().Destroy(*root);
  return std::nullopt;
}

// Writes only what differs from the defaults, matching the reader, which leaves an absent key
// alone. An untouched object comes out as little more than its name.
nlohmann::json ObjectToJson(const GameObject& object) {
  nlohmann::json out = {{"name", object.Name()}};
  if (object.Tag() != "Untagged") out["tag"] = object.Tag();
  if (object.Layer() != 0) {
    std::string layer = LayerMask::LayerToName(object.Layer());
    out["layer"] = layer.empty() ? nlohmann::json(object.Layer()) : nlohmann::json(layer);
  }
  if (!object.ActiveSelf()) out["active"] = false;
  const Transform& transform = object.GetTransform();
  if (!(transform.LocalPosition() == Vector3::Zero())) out["position"] = FieldCodec<Vector3>::Write(transform.LocalPosition());
  if (!(transform.LocalRotation() == Quaternion::Identity()))
    out["rotation"] = FieldCodec<Quaternion>::Write(transform.LocalRotation());
  if (!(transform.LocalScale() == Vector3::One())) out["scale"] = FieldCodec<Vector3>::Write(transform.LocalScale());

  // Components for which the registry gives no JSON are skipped, and an empty list is left out
  // altogether.
  auto components = nlohmann::json::array();
  for (const auto& component : object.Components())
    if (auto json = ComponentRegistry::Instance().Write(*component)) components.push_back(std::move(*json));
  if (!components.empty()) out["components"] = std::move(components);
  auto children = nlohmann::json::array();
  for (const Transform* child : transform.Children()) children.push_back(ObjectToJson(child->GetGameObject()));
  if (!children.empty()) out["children"] = std::move(children);
  return out;
}

// Roots are written in the scene's object order, under the single "objects" key that ReadFile
// accepts.
nlohmann::json SceneToJson(const Scene& scene) {
  auto objects = nlohmann::json::array();
  for (const GameObject* root : scene.RootObjects()) objects.push_back(ObjectToJson(*root));
  return {{"objects", std::move(objects)}};
}

}  // namespace engine

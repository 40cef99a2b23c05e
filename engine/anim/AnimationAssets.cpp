/*
 * Turns JSON files into shared, read-only animator controllers and clip sets, and keeps them by
 * name. A request goes through Cached, which reads the file on first use and hands its root to
 * ControllerFrom or ClipsFrom; the two Parse functions feed text to the same readers without
 * touching the cache. Reading is forgiving: a faulty key, event, state or transition is reported
 * and left out while the rest still loads. Names in a controller file become indices into its
 * vectors, so parameters are read before conditions, and state names before transitions.
 */
#include "engine/anim/AnimationAssets.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/ContentFolder.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Report.h"

namespace engine {

namespace {

using nlohmann::json;

// The maps are keyed by bare file name, without folder or extension. Their transparent comparison
// lets a string_view be looked up without building a string.
struct Store {
  std::filesystem::path folder = ContentFolderFromEnvironment();
  // Failures are kept too (as null), so a missing file is reported once.
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
  std::map<std::string, std::shared_ptr<const ClipSet>, std::less<>> clips;
};

// Created on first use, which is also when the environment is asked for the folder. No lock guards
// the maps, so calls that load or clear must not overlap.
Store& TheStore() {
  static Store store;
  return store;
}

// A name's position here is cast straight to the enum's value, so the order of both tables must
// follow their enums.
constexpr std::array kParameterTypes{"Float", "Int", "Bool", "Trigger"};
constexpr std::array kConditionModes{"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};

// The match is exact, case included: "Bool" in kParameterTypes gives the value 2, while "bool"
// gives nothing.
template <class E, size_t N>
std::optional<E> ByName(const std::array<const char*, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<E>(i);
  return std::nullopt;
}

// Decides whether a condition makes sense for its parameter, so that a mismatch is caught at load
// time.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  using M = AnimatorConditionMode;
  using T = AnimatorParameterType;
  switch (type) {
    case T::Bool:
      return mode == M::If || mode == M::IfNot;
    case T::Trigger:
      return mode == M::If;
    case T::Float:
      return mode == M::Greater || mode == M::Less;
    case T::Int:
      // Leaves Greater, Less, Equals and NotEqual. Float above takes only the first two of these.
      return mode != M::If && mode != M::IfNot;
  }
  return false;
}

// Each key is [seconds, x, y, z]; kept in time order.
std::vector<Vector3Key> ReadKeys(const JsonFields& curve, std::string_view key) {
  std::vector<Vector3Key> keys;
  const json* items = curve.Array(key);
  if (!items) return keys;
  for (size_t i = 0; i < items->size(); ++i) {
    auto v = JsonFields::NumbersOf((*items)[i], 4);
    if (!v) {
      Report(curve.Where()).Error("{} key {} should be [seconds, x, y, z]; left out", key, i);
      continue;
    }
    keys.push_back({(*v)[0], {(*v)[1], (*v)[2], (*v)[3]}});
  }
  // A stable sort, so keys that share a time stay in the file's order.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return keys;
}

// A bad event costs only itself. A missing normalizedTime counts as 0, the clip's start, and both
// ends of the range from 0 to 1 are accepted.
void ReadEvents(const JsonFields& clipFields, AnimationClip& clip) {
  const json* events = clipFields.Array("events");
  if (!events) return;
  for (size_t i = 0; i < events->size(); ++i) {
    JsonFields e((*events)[i], fmt::format("{} event {}", clipFields.Where(), i));
    e.WarnUnknownKeys({"normalizedTime", "function", "string", "float", "int"});
    AnimationEvent event;
    event.functionName = e.String("function").value_or("");
    event.normalizedTime = e.Number("normalizedTime").value_or(0.f);
    if (event.functionName.empty() || event.normalizedTime < 0.f || event.normalizedTime > 1.f) {
      Report(e.Where()).Error("needs a \"function\" and a normalizedTime from 0 to 1; left out");
      continue;
    }
    event.stringParameter = e.String("string").value_or("");
    event.floatParameter = e.Number("float").value_or(0.f);
    event.intParameter = e.Integer("int").value_or(0);
    clip.events.push_back(std::move(event));
  }
  // Sorted by time whatever the file's order; events at the same moment keep the order they were
  // written in.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const auto& a, const auto& b) { return a.normalizedTime < b.normalizedTime; });
}

// A channel absent from the file becomes an empty key list, and the curve is kept even when all
// three are empty.
void ReadCurves(const JsonFields& clipFields, AnimationClip& clip) {
  const json* curves = clipFields.Array("curves");
  if (!curves) return;
  for (size_t i = 0; i < curves->size(); ++i) {
    JsonFields c((*curves)[i], fmt::format("{} curve {}", clipFields.Where(), i));
    c.WarnUnknownKeys({"path", "position", "rotation", "scale"});
    TransformCurve curve{c.String("path").value_or(""), ReadKeys(c, "position"), ReadKeys(c, "rotation"),
                         ReadKeys(c, "scale")};
    clip.curves.push_back(std::move(curve));
  }
}

// The clip keys that a state and an entry of a clip set share.
void ReadClipBody(const JsonFields& fields, AnimationClip& clip) {
  // An absent key leaves the value the clip already has, so the defaults live in AnimationClip
  // alone.
  clip.length = fields.Number("length").value_or(clip.length);
  clip.loop = fields.Bool("loop").value_or(clip.loop);
  ReadEvents(fields, clip);
  ReadCurves(fields, clip);
}

// Fills one controller from one JSON root. It stores indices to parameters and states, so neither
// vector may be reordered after reading, and the controller passed in must outlive the reader.
class ControllerReader {
 public:
  ControllerReader(std::string_view what, AnimatorController& out) : what_(what), out_(out) {}

  void Read(const json& root) {
    JsonFields top(root, what_);
    top.WarnUnknownKeys({"parameters", "layers", "entry", "states", "anyState"});
    // Has to run before any layer: ReadCondition looks up a parameter's index and type in what
    // this has stored.
    ReadParameters(top);
    if (const json* layers = top.Array("layers")) {
      for (size_t i = 0; i < layers->size(); ++i) ReadLayer((*layers)[i], fmt::format("{}: layer {}", what_, i), true);
    } else {
      // A file without "layers" is itself the single layer. Its keys were checked above, and
      // passing false avoids a second check that would complain about "parameters".
      ReadLayer(root, what_, false);
    }
  }

 private:
  void ReadParameters(const JsonFields& top) {
    const json* parameters = top.Array("parameters");
    if (!parameters) return;
    for (size_t i = 0; i < parameters->size(); ++i) {
      JsonFields p((*parameters)[i], fmt::format("{}: parameter {}", what_, i));
      p.WarnUnknownKeys({"name", "type", "default"});
      AnimatorParameter parameter;
      parameter.name = p.String("name").value_or("");
      auto type = ByName<AnimatorParameterType>(kParameterTypes, p.String("type").value_or(""));
      // Of two parameters with one name the first is kept, since the lookup already finds it.
      if (parameter.name.empty() || !type || out_.FindParameter(parameter.name)) {
        Report(p.Where()).Error("needs a new name and a type (Float, Int, Bool or Trigger); left out");
        continue;
      }
      parameter.type = *type;
      // Only the default matching the type is read; a Trigger has none, so a "default" given for
      // it is ignored.
      if (parameter.type == AnimatorParameterType::Float) parameter.defaultFloat = p.Number("default").value_or(0.f);
      if (parameter.type == AnimatorParameterType::Int) parameter.defaultInt = p.Integer("default").value_or(0);
      if (parameter.type == AnimatorParameterType::Bool) parameter.defaultBool = p.Bool("default").value_or(false);
      out_.parameters.push_back(std::move(parameter));
    }
  }

  void ReadLayer(const json& layerJson, std::string where, bool ownObject) {
    JsonFields fields(layerJson, where);
    if (ownObject) fields.WarnUnknownKeys({"name", "entry", "states", "anyState"});
    // Added before its states are looked at, so layer indices follow the file even when a layer
    // has no states.
    AnimatorLayer& layer = out_.layers.emplace_back();
    layer.name = fields.String("name").value_or(layer.name);
    const json* states = fields.Array("states");
    if (!states) return;
    // Names first, so that a transition may lead to a state further down the file.
    std::vector<const json*> kept;
    for (size_t i = 0; i < states->size(); ++i) {
      JsonFields s((*states)[i], fmt::format("{} state {}", where, i));
      std::string name = s.String("name").value_or("");
      if (name.empty() || layer.FindState(name)) {
        Report(s.Where()).Error("needs a name no other state of its layer has; left out");
        continue;
      }
      // This reference holds only until the next state is added, which may move the vector's
      // contents.
      AnimatorState& state = layer.states.emplace_back();
      state.name = std::move(name);
      state.nameHash = AnimatorStringToHash(state.name);
      // Grows in step with layer.states, so equal indices mean the same state. If the second of
      // three states is left out, index 1 is the file's third state in both.
      kept.push_back(&(*states)[i]);
    }
    // From here on the vector of states no longer grows, so the references handed to ReadState
    // stay valid.
    for (size_t i = 0; i < kept.size(); ++i) ReadState(*kept[i], layer, layer.states[i], where);
    if (auto entry = fields.String("entry")) {
      if (auto index = layer.FindState(*entry)) {
        layer.entry = *index;
      } else {
        Report(where).Error("the entry state '{}' does not exist; the first state is used", *entry);
      }
    }
    layer.anyState = ReadTransitions(fields, "anyState", layer, where + " any state");
  }

  // The state is an element of the same layer. Its transitions need only the names in that layer,
  // which are complete by now even though later states are still unfilled.
  void ReadState(const json& stateJson, const AnimatorLayer& layer, AnimatorState& state, const std::string& where) {
    JsonFields s(stateJson, fmt::format("{} state '{}'", where, state.name));
    s.WarnUnknownKeys({"name", "clip", "length", "loop", "speed", "events", "curves", "transitions"});
    state.clip.name = s.String("clip").value_or(state.name);
    ReadClipBody(s, state.clip);
    state.speed = s.Number("speed").value_or(1.f);
    state.transitions = ReadTransitions(s, "transitions", layer, s.Where());
  }

  // Serves both a state's own transitions and the layer's any-state ones. Those that survive keep
  // the file's order.
  std::vector<AnimatorTransition> ReadTransitions(const JsonFields& owner, std::string_view key,
                                                  const AnimatorLayer& layer, const std::string& where) {
    std::vector<AnimatorTransition> out;
    const json* items = owner.Array(key);
    if (!items) return out;
    for (size_t i = 0; i < items->size(); ++i) {
      JsonFields t((*items)[i], fmt::format("{} transition {}", where, i));
      if (auto transition = ReadTransition(t, layer)) out.push_back(std::move(*transition));
    }
    return out;
  }

  std::optional<AnimatorTransition> ReadTransition(const JsonFields& t, const AnimatorLayer& layer) {
    t.WarnUnknownKeys({"to", "conditions", "hasExitTime", "exitTime", "duration", "offset", "canTransitionToSelf"});
    AnimatorTransition transition;
    const std::string to = t.String("to").value_or("");
    auto destination = layer.FindState(to);
    // A missing "to" ends here as well, because no stored state has an empty name.
    if (!destination) {
      return Report(t.Where()).Fail(std::nullopt, "leads to '{}', which is no state of its layer; left out", to);
    }
    transition.destination = *destination;
    transition.hasExitTime = t.Bool("hasExitTime").value_or(false);
    transition.exitTime = t.Number("exitTime").value_or(1.f);
    // A negative duration is raised to zero: -0.2 becomes 0.
    transition.duration = std::max(0.f, t.Number("duration").value_or(0.f));
    transition.offset = t.Number("offset").value_or(0.f);
    transition.canTransitionToSelf = t.Bool("canTransitionToSelf").value_or(false);
    if (const json* conditions = t.Array("conditions")) {
      for (size_t i = 0; i < conditions->size(); ++i) {
        auto condition = ReadCondition(JsonFields((*conditions)[i], fmt::format("{} condition {}", t.Where(), i)));
        // One bad condition discards the whole transition. Dropping just the condition would leave
        // a transition asking for less than its file does.
        if (!condition) return std::nullopt;
        transition.conditions.push_back(*condition);
      }
    }
    if (!transition.hasExitTime && transition.conditions.empty()) {
      return Report(t.Where()).Fail(std::nullopt,
                                    "has neither conditions nor an exit time, so it would fire every frame; left out");
    }
    return transition;
  }

  std::optional<AnimatorCondition> ReadCondition(const JsonFields& c) {
    c.WarnUnknownKeys({"parameter", "mode", "threshold"});
    const std::string name = c.String("parameter").value_or("");
    auto parameter = out_.FindParameter(name);
    // Without a mode the condition means "If", which suits a Bool or a Trigger; a Float or Int
    // parameter must name its mode or the check below rejects it.
    auto mode = ByName<AnimatorConditionMode>(kConditionModes, c.String("mode").value_or("If"));
    // The order of these tests matters: the type may be looked up only once both the parameter and
    // the mode are known to exist.
    if (!parameter || !mode || !ModeFits(*mode, out_.parameters[static_cast<size_t>(*parameter)].type)) {
      return Report(c.Where()).Fail(
          std::nullopt, "'{}' is no parameter, or its mode does not fit the parameter's type; transition left out",
          name);
    }
    return AnimatorCondition{*parameter, *mode, c.Number("threshold").value_or(0.f)};
  }

  std::string what_;
  AnimatorController& out_;
};

// With the name "Door" and the folder "animators" this reads animators/Door.json under the content
// folder. The parser also gets the full path, for its messages.
template <class T, class Parse>
std::shared_ptr<const T> Cached(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
                                std::string_view name, std::string_view folder, Parse parse) {
  // A stored null is returned too, so a file that failed is not tried again until SetContentFolder
  // clears the maps.
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const auto file = TheStore().folder / folder / (std::string(name) + ".json");
  std::shared_ptr<const T> loaded;
  if (auto root = ReadJsonFile(file)) loaded = parse(*root, file.string());
  cache.emplace(std::string(name), loaded);
  return loaded;
}

// The name is the last part of the path without its extension: "content/animators/Door.json" gives
// "Door".
std::shared_ptr<const AnimatorController> ControllerFrom(const json& root, std::string_view what) {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = std::filesystem::path(what).stem().string();
  ControllerReader(what, *controller).Read(root);
  return controller;
}

// A file without a "clips" array gives an empty set, not null, so a caller can tell it from an
// unreadable file. Repeated names are kept here; Animation::Add later lets the last one win.
std::shared_ptr<const ClipSet> ClipsFrom(const json& root, std::string_view what) {
  JsonFields top(root, std::string(what));
  top.WarnUnknownKeys({"clips"});
  auto clips = std::make_shared<ClipSet>();
  const json* items = top.Array("clips");
  if (!items) return clips;
  for (size_t i = 0; i < items->size(); ++i) {
    JsonFields c((*items)[i], fmt::format("{}: clip {}", what, i));
    c.WarnUnknownKeys({"name", "length", "loop", "events", "curves"});
    AnimationClip clip;
    clip.name = c.String("name").value_or("");
    if (clip.name.empty()) {
      Report(c.Where()).Error("has no name; left out");
      continue;
    }
    ReadClipBody(c, clip);
    clips->push_back(std::make_shared<const AnimationClip>(std::move(clip)));
  }
  return clips;
}

}  // namespace

// The index returned is what transitions and the layer's entry store, so it is good only while the
// order of the states stays the same.
std::optional<int> AnimatorLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<int> AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return std::nullopt;
}

// The 32-bit FNV-1a hash. Overflow wraps because the arithmetic is unsigned, and the cast to
// uint8_t gives bytes above 127 the same result whether char is signed or not. The result may be
// negative: "a" gives -468965076.
int AnimatorStringToHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int>(hash);
}

// The maps hold names without their folder, so old entries would answer for the new one if they
// stayed. Objects already handed out live on with their holders.
void AnimationAssets::SetContentFolder(std::filesystem::path folder) {
  Store& store = TheStore();
  store.folder = std::move(folder);
  store.controllers.clear();
  store.clips.clear();
}

std::shared_ptr<const AnimatorController> AnimationAssets::Controller(std::string_view name) {
  return Cached(TheStore().controllers, name, "animators", ControllerFrom);
}

std::shared_ptr<const ClipSet> AnimationAssets::Clips(std::string_view name) {
  return Cached(TheStore().clips, name, "animations", ClipsFrom);
}

// Each call builds a new controller. Null means the text is not readable JSON; faulty parts inside
// it are only left out.
std::shared_ptr<const AnimatorController> AnimationAssets::ParseController(std::string_view json,
                                                                           std::string_view what) {
  auto root = ParseJsonText(json, what);
  return root ? ControllerFrom(*root, what) : nullptr;
}

std::shared_ptr<const ClipSet> AnimationAssets::ParseClips(std::string_view json, std::string_view what) {
  auto root = ParseJsonText(json, what);
  return root ? ClipsFrom(*root, what) : nullptr;
}

}  // namespace engine

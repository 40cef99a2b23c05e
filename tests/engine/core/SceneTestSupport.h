#pragma once
// Components that the scene file and instantiate tests read from their fixtures, and a scratch
// content folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {

inline const std::filesystem::path kFixtures = HORROR_CORE_FIXTURES;

enum class DoorState { Closed, Open, Locked };

}  // namespace engine::testing

template <>
struct engine::EnumNames<engine::testing::DoorState> {
  static constexpr std::array names{"Closed", "Open", "Locked"};
};

namespace engine::testing {

class Lamp : public Component {
 public:
  bool lit = false;
  std::string label;
};

class Door : public Component {
 public:
  DoorState state = DoorState::Closed;
  float speed = 1.f;
  Ref<GameObject> target;
  Ref<Lamp> lamp;
};

// One field of every kind a file can hold.
class Kinds : public Component {
 public:
  bool flag = false;
  int count = 0;
  int64_t big = 0;
  float ratio = 0.f;
  double precise = 0.0;
  std::string text;
  Vector2 size;
  Vector3 offset;
  Quaternion turn;
  DoorState state = DoorState::Closed;
  std::vector<int> codes;
  std::vector<std::string> words;
  std::vector<bool> switches;
  std::vector<DoorState> states;
  std::vector<Vector3> points;
  std::vector<Ref<GameObject>> stops;
  Ref<GameObject> anchor;
  Ref<Lamp> lamp;
  PrefabRef prefab;
};

inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Writes its lifecycle to Calls(). Awake also says what it sees of its partner, which shows
// whether every field of a new hierarchy was set before anything in it woke.
class Probe : public Component {
 public:
  std::string note;
  Ref<Probe> partner;
  Ref<GameObject> outside;

  void Awake() override { Note(fmt::format("Awake note={} partner={}", note, partner ? partner->note : "-")); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& what) { Calls().push_back(GetGameObject().Name() + "." + what); }
};

// Makes its prefab when it starts.
class Spawner : public Component {
 public:
  PrefabRef prefab;
  Ref<GameObject> spawned;  // not a field: set at run time

  void Start() override { spawned = &Instantiate(prefab, Vector3{1.f, 2.f, 3.f}); }
};

inline void RegisterSceneTestComponents() {
  static const bool registered = [] {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<Lamp>("Lamp").Field("lit", &Lamp::lit).Field("label", &Lamp::label);
    registry.Register<Door>("Door")
        .Field("state", &Door::state)
        .Field("speed", &Door::speed)
        .Field("target", &Door::target)
        .Field("lamp", &Door::lamp);
    registry.Register<Kinds>("Kinds")
        .Field("flag", &Kinds::flag)
        .Field("count", &Kinds::count)
        .Field("big", &Kinds::big)
        .Field("ratio", &Kinds::ratio)
        .Field("precise", &Kinds::precise)
        .Field("text", &Kinds::text)
        .Field("size", &Kinds::size)
        .Field("offset", &Kinds::offset)
        .Field("turn", &Kinds::turn)
        .Field("state", &Kinds::state)
        .Field("codes", &Kinds::codes)
        .Field("words", &Kinds::words)
        .Field("switches", &Kinds::switches)
        .Field("states", &Kinds::states)
        .Field("points", &Kinds::points)
        .Field("stops", &Kinds::stops)
        .Field("anchor", &Kinds::anchor)
        .Field("lamp", &Kinds::lamp)
        .Field("prefab", &Kinds::prefab);
    registry.Register<Probe>("Probe").Field("note", &Probe::note).Field("partner", &Probe::partner).Field("outside", &Probe::outside);
    registry.Register<Spawner>("Spawner").Field("prefab", &Spawner::prefab);
    LayerMask::Define(8, "Monsters");
    return true;
  }();
  (void)registered;
}

// A content folder of its own for one test, with empty scenes/ and prefabs/ folders.
class ScratchFolder : public TempFolder {
 public:
  ScratchFolder() {
    std::filesystem::create_directories(Path() / "scenes");
    std::filesystem::create_directories(Path() / "prefabs");
  }
};

}  // namespace engine::testing

/*
 * Checks how JSON scene files become scenes and how scenes are written back. Fixture files, or
 * files written to a scratch folder, are built into a Scene whose hierarchy, fields and references
 * are compared with the text. Some tests go through SceneManager instead, to see the order in
 * which components wake and that a broken file leaves the running scene alone. The file ends with
 * the layer names and the component registry, which scene files rely on to turn names into layer
 * numbers and component types. RegisterSceneTestComponents must run before any of this, since it
 * supplies the test components and the Monsters layer.
 */
#include "engine/core/SceneFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/SceneTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/EventLogFile.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using ::testing::StartsWith;

class SceneFileTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterSceneTestComponents();
    // The list of calls is shared between tests, so entries from an earlier one would spoil the
    // exact comparison below.
    Calls().clear();
  }

  // The SceneFile is a temporary that is gone when this returns, so the built scene must not
  // depend on it.
  std::unique_ptr<Scene> BuildFixture(std::string_view name) { return SceneFile(kFixtures).Build(name); }

  // Returns the first object with that full path, so "House/Room" gives the first of the two
  // rooms. On a miss it records a failure and returns the scene's first object, which lets the
  // caller carry on with a valid reference; the scene must therefore not be empty.
  static GameObject& At(const Scene& scene, std::string_view path) {
    for (const auto& object : scene.Objects())
      if (PathOf(*object) == path) return *object;
    ADD_FAILURE() << "no object at " << path;
    return *scene.Objects().front();
  }
};

TEST_F(SceneFileTest, BuildsTheHierarchyInFileOrder) {
  auto scene = BuildFixture("Mansion");
  ASSERT_TRUE(scene);
  std::vector<std::string> paths;
  for (const auto& object : scene->Objects()) paths.push_back(PathOf(*object));
  // Each parent comes before its children, and a whole branch before the next sibling. Siblings
  // with the same name are both kept, which is why "House/Room" is listed twice.
  EXPECT_THAT(paths, ElementsAre("House", "House/Room", "House/Room/Chair", "House/Room", "House/Room/Bed", "House/Door",
                                 "House/Door/Knob", "Garden", "Garden/Gate"));

  GameObject& house = At(*scene, "House");
  EXPECT_EQ(house.Tag(), "Building");
  EXPECT_EQ(house.GetTransform().LocalPosition(), (Vector3{10.f, 0.f, 5.f}));
  EXPECT_EQ(house.GetTransform().LocalRotation(), Quaternion::Euler(0.f, 90.f, 0.f));
  EXPECT_TRUE(house.GetComponent<Lamp>()->lit);
  EXPECT_EQ(house.GetComponent<Lamp>()->label, "porch");

  GameObject& door = At(*scene, "House/Door");
  EXPECT_EQ(door.Layer(), LayerMask::NameToLayer("Ignore Raycast"));
  EXPECT_EQ(door.GetTransform().LocalScale(), (Vector3{1.f, 2.f, 1.f}));
  ASSERT_THAT(door.Components(), SizeIs(3));  // the transform, then the file's two
  EXPECT_EQ(door.GetComponent<Door>()->state, DoorState::Locked);
  EXPECT_FLOAT_EQ(door.GetComponent<Door>()->speed, 2.5f);
  EXPECT_FALSE(door.GetComponent<Lamp>()->Enabled());
  // "children" comes before "components" in the file, yet the door's own components are made first.
  EXPECT_LT(door.GetComponent<Door>()->GetInstanceID(), At(*scene, "House/Door/Knob").GetComponent<Lamp>()->GetInstanceID());

  GameObject& garden = At(*scene, "Garden");
  EXPECT_FALSE(garden.ActiveSelf());
  // The number RegisterSceneTestComponents gives to the layer Monsters.
  EXPECT_EQ(garden.Layer(), 8);
  EXPECT_EQ(At(*scene, "Garden/Gate").GetComponent<Door>()->state, DoorState::Closed);  // left out: the default
}

TEST_F(SceneFileTest, BindsReferencesForwardBackwardAndPastSameNamedSiblings) {
  auto scene = BuildFixture("Mansion");
  ASSERT_TRUE(scene);
  const Door& door = *At(*scene, "House/Door").GetComponent<Door>();
  EXPECT_EQ(door.target.Get(), &At(*scene, "Garden/Gate"));  // later in the file
  // The first "Room" has no "Bed": the path must try the second one.
  EXPECT_EQ(door.lamp.Get(), At(*scene, "House/Room/Bed").GetComponent<Lamp>());

  const Door& gate = *At(*scene, "Garden/Gate").GetComponent<Door>();
  EXPECT_EQ(gate.target.Get(), &At(*scene, "House"));  // earlier in the file
  // A component reference is also written as the path of an object; the component of the field's
  // type is then looked up on that object.
  EXPECT_EQ(gate.lamp.Get(), At(*scene, "House").GetComponent<Lamp>());
}

TEST_F(SceneFileTest, ReadsEveryFieldKind) {
  auto scene = BuildFixture("Kinds");
  ASSERT_TRUE(scene);
  const Kinds& k = *At(*scene, "Box").GetComponent<Kinds>();
  EXPECT_TRUE(k.flag);
  EXPECT_EQ(k.count, -7);
  // Too large for 32 bits, so a reader that went through int would lose it.
  EXPECT_EQ(k.big, 9000000000);
  EXPECT_FLOAT_EQ(k.ratio, 0.25f);
  EXPECT_DOUBLE_EQ(k.precise, 0.1);
  // The two escapes are the UTF-8 bytes of one accented letter. The second escape ends at "l",
  // which is not a hex digit.
  EXPECT_EQ(k.text, "h\xc3\xa9llo");
  EXPECT_EQ(k.size, (Vector2{2.f, 3.f}));
  EXPECT_EQ(k.offset, (Vector3{1.f, -2.5f, 3.f}));
  EXPECT_EQ(k.turn * Vector3::Forward(), Vector3::Right());  // Euler degrees: a quarter turn about Y
  EXPECT_EQ(k.state, DoorState::Open);
  EXPECT_THAT(k.codes, ElementsAre(1, 2, 3));
  EXPECT_THAT(k.words, ElementsAre("a", "b"));
  EXPECT_THAT(k.switches, ElementsAre(true, false, true));
  EXPECT_THAT(k.states, ElementsAre(DoorState::Locked, DoorState::Closed));
  EXPECT_THAT(k.points, ElementsAre(Vector3::Forward(), Vector3::Right()));
  // The references are unwrapped so that plain addresses can be compared. The order to keep is
  // that of the list in the file: B, A, Box.
  std::vector<GameObject*> stops;
  for (const auto& stop : k.stops) stops.push_back(stop.Get());
  EXPECT_THAT(stops, ElementsAre(&At(*scene, "Stops/B"), &At(*scene, "Stops/A"), &At(*scene, "Box")));
  EXPECT_FALSE(k.anchor);
  EXPECT_EQ(k.lamp.Get(), At(*scene, "Stops/B").GetComponent<Lamp>());
  EXPECT_EQ(k.prefab, PrefabRef{"Bag"});
}

TEST_F(SceneFileTest, WritesComponentsBackAsTheFileHasThem) {
  std::ifstream source(kFixtures / "scenes" / "Kinds.json");
  // Parsed values are compared, not text, so spacing and the order of keys make no difference.
  const auto file = nlohmann::json::parse(source);
  auto scene = BuildFixture("Kinds");
  ASSERT_TRUE(scene);
  const auto dump = SceneToJson(*scene);
  EXPECT_EQ(dump["objects"][0]["components"], file["objects"][0]["components"]);
  EXPECT_EQ(dump["objects"][1], file["objects"][1]);
}

TEST_F(SceneFileTest, DumpOfAWholeSceneReadsBackTheSame) {
  auto scene = BuildFixture("Mansion");
  ASSERT_TRUE(scene);
  const auto dump = SceneToJson(*scene);
  ScratchFolder scratch;
  // A scene name maps to scenes/<name>.json below the content folder, so "Again" finds this file.
  WriteFile(scratch / "scenes/Again.json", dump.dump(2));
  auto again = SceneFile(scratch.Path()).Build("Again");
  ASSERT_TRUE(again);
  EXPECT_EQ(SceneToJson(*again), dump);
  // Picked by position: House is objects[0], and Door is its third child after the two rooms. Its
  // first written component is the file's own, as the transform is not listed. The reference comes
  // back as a path, not as an id.
  EXPECT_EQ(dump["objects"][0]["children"][2]["components"][0]["fields"]["target"], "Garden/Gate");
}

TEST_F(SceneFileTest, LoadedSceneWakesInFileOrderWithEveryReferenceBound) {
  ScratchFolder scratch;
  // First refers to an object further down and Third to one further up, so binding is tested in
  // both directions.
  WriteFile(scratch / "scenes/Hall.json", R"({"objects": [
    {"name": "First", "components": [{"type": "Probe", "fields": {"note": "first", "partner": "Third"}}],
     "children": [{"name": "Second", "components": [{"type": "Probe", "fields": {"note": "second"}}]}]},
    {"name": "Third", "components": [{"type": "Probe", "fields": {"note": "third", "partner": "First"}}]}]})");
  SceneManager::SetSource(std::make_unique<SceneFile>(scratch.Path()));
  ASSERT_TRUE(Rt().Scenes().LoadNow("Hall"));
  Frames(1);
  // First's Awake can already print Third's note, so all fields and references are set before the
  // first component wakes. Each Awake is followed by its own OnEnable, and no Start runs until
  // every Awake is done. A "-" stands for no partner.
  EXPECT_THAT(Calls(), ElementsAre("First.Awake note=first partner=third", "First.OnEnable",
                                   "Second.Awake note=second partner=-", "Second.OnEnable",
                                   "Third.Awake note=third partner=first", "Third.OnEnable", "First.Start",
                                   "Second.Start", "Third.Start"));
}

// Each broken file is refused with one error naming the file, the object and the field,
// and the scene that was running carries on.
TEST_F(SceneFileTest, RefusesBrokenFilesAndKeepsThePreviousScene) {
  struct Case {
    const char* what;
    std::string file;
    // Only the start of the message after the file path. The check uses StartsWith, so whatever
    // the JSON parser adds after this text does not matter.
    std::string error;
  };
  // The body is pasted in after the name as raw JSON members. The closing text ends Door, the
  // children, House, the object list and the file, in that order.
  auto door = [](const std::string& body) {
    return R"({"objects": [{"name": "House", "children": [{"name": "Door", )" + body + "}]}]}";
  };
  // Wraps the fields in a single component of the given type, so the error path is the same
  // House/Door in every such case.
  auto doorFields = [&](const std::string& type, const std::string& fields) {
    return door(R"("components": [{"type": ")" + type + R"(", "fields": )" + fields + "}]");
  };
  const std::vector<Case> cases = {
      {"unknown type", door(R"("components": [{"type": "Dor"}])"), "object 'House/Door': unknown component type 'Dor'"},
      {"unknown field", doorFields("Door", R"({"tagret": "House"})"),
       "object 'House/Door' field 'tagret' of Door: no such field (Door has state, speed, target, lamp)"},
      {"wrong type", doorFields("Door", R"({"speed": "fast"})"),
       "object 'House/Door' field 'speed' of Door: expected a number, got a string"},
      {"unknown enum name", doorFields("Door", R"({"state": "Ajar"})"),
       "object 'House/Door' field 'state' of Door: 'Ajar' is not one of Closed, Open, Locked"},
      {"unknown layer", door(R"("layer": "Walls")"), "object 'House/Door' field 'layer': unknown layer 'Walls'"},
      {"no object at path", doorFields("Door", R"({"target": "House/Missing"})"),
       "object 'House/Door' field 'target' of Door: no object at path 'House/Missing'"},
      {"no component there", doorFields("Door", R"({"lamp": "House"})"),
       "object 'House/Door' field 'lamp' of Door: no Lamp component at path 'House'"},
      {"no such prefab", doorFields("Kinds", R"({"prefab": "Nothing"})"),
       "object 'House/Door' field 'prefab' of Kinds: no prefab named 'Nothing'"},
      {"bad list item", doorFields("Kinds", R"({"codes": [1, 2.5]})"),
       "object 'House/Door' field 'codes' of Kinds: item 1: expected a whole number, got a number"},
      {"out of range", doorFields("Kinds", R"({"count": 3000000000})"),
       "object 'House/Door' field 'count' of Kinds: 3000000000 is out of range"},
      {"short vector", door(R"("position": [1, 2])"),
       "object 'House/Door' field 'position': expected [x, y, z], got an array"},
      {"misspelt object key", door(R"("positon": [1, 2, 3])"),
       "object 'House/Door': unknown key 'positon' (an object has name, tag, layer, active, position, rotation, "
       "scale, components, children)"},
      {"object key twice", door(R"("tag": "A", "tag": "B")"), "object 'House/Door' field 'tag': given twice"},
      {"field twice", doorFields("Door", R"({"speed": 1, "speed": 2})"),
       "object 'House/Door' field 'speed' of Door: given twice"},
      {"enabled not a boolean", door(R"("components": [{"type": "Lamp", "enabled": "yes"}])"),
       "object 'House/Door' field 'enabled' of Lamp: expected true or false, got a string"},
      {"object without a name", R"({"objects": [{"name": "House", "children": [{"tag": "Loot"}]}]})",
       "object 'House/[0]': has no \"name\""},
      {"not an object at the top", "[1, 2]", "expected an object with \"objects\", got an array"},
      {"no objects", "{}", "has no \"objects\""},
      {"objects not a list", R"({"objects": {"name": "House"}})", "\"objects\": expected an array, got an object"},
      {"malformed JSON", "{\"objects\": [\n  {\"name\": \"House\",, }]}",
       "not valid JSON: parse error at line 2, column 20: syntax error"},
      {"number past a double", doorFields("Door", R"({"speed": 1e999})"),
       "not valid JSON: number overflow parsing '1e999'"},
  };

  // The clock carries a Probe, so waking it again would show up in Calls().
  SceneManager::RegisterCodeScene("Calm", [](Scene& s) { s.CreateObject("Clock").AddComponent<Probe>().note = "clock"; });
  ASSERT_TRUE(Rt().Scenes().LoadNow("Calm"));
  // Lets the clock go through its own first calls now, before the loop clears the list and expects
  // it to stay empty.
  Frames(1);
  ScratchFolder scratch;
  SceneManager::SetSource(std::make_unique<SceneFile>(scratch.Path()));
  // Built with the same folder and file names as the loader uses, because each message must begin
  // with this exact path.
  const std::string file = (scratch.Path() / "scenes" / "Broken.json").string();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(scratch / "scenes/Broken.json", c.file);
    // Opened anew for each case and before the load, so that the count below covers this case's
    // errors alone.
    EventLogFile log;
    Calls().clear();
    // True even for a broken file: the name is known, so the load is accepted, and the failure
    // comes later when the scene is built.
    ASSERT_TRUE(SceneManager::LoadScene("Broken"));
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Calm");
    EXPECT_THAT(Calls(), ::testing::IsEmpty());  // nothing of the broken file woke, and the clock was not touched
    const auto errors = log.Errors();
    // An assertion, not an expectation, because the next line reads errors[0].
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0], StartsWith(file + ": " + c.error));
  }
  EXPECT_TRUE(GameObject::Find("Clock"));
}

TEST_F(SceneFileTest, NamesOutsideTheContentFolderAreNotScenes) {
  SceneFile file(kFixtures);
  EXPECT_TRUE(file.Has("Mansion"));
  EXPECT_FALSE(file.Has("Attic"));
  // Seen from the scenes folder this leads back to the Mansion file, which does exist, so false
  // means that the name itself is refused. An absolute path matters too: joined with
  // std::filesystem, it replaces the folder before it.
  EXPECT_FALSE(file.Has("../scenes/Mansion"));
  EXPECT_FALSE(file.Has("/etc/passwd"));
  EXPECT_FALSE(file.Has(""));
}

TEST(LayerMaskTest, NamesBuiltInAndGameLayers) {
  RegisterSceneTestComponents();  // defines Monsters as 8
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Monsters"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  // An empty name is not matched with an unnamed layer, although LayerToName(3) gives an empty
  // string.
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  // Layers run from 0 to 31, so this is the first number out of range; it gives an empty name,
  // just like an unnamed layer.
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  // Each layer sets the bit of its number: 0 gives 1, 4 gives 16 and 8 gives 256. The unknown name
  // adds nothing; its -1 must not be used as a shift.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Monsters", "Nowhere"}), 1 | 16 | 256);

  EXPECT_TRUE(LayerMask::Define(8, "Monsters"));  // the same again is fine
  EXPECT_FALSE(LayerMask::Define(8, "Doors"));    // taken
  EXPECT_FALSE(LayerMask::Define(9, "Monsters"));  // that name is layer 8's
  EXPECT_FALSE(LayerMask::Define(4, "Lava"));      // built in
  EXPECT_FALSE(LayerMask::Define(32, "Far"));
  EXPECT_FALSE(LayerMask::Define(9, ""));
  EXPECT_TRUE(LayerMask::Define(31, "Top"));
  // Layer 31 is the sign bit of a 32-bit int, so the mask is negative. The shift is done on an
  // unsigned value and cast afterwards.
  EXPECT_EQ(LayerMask::GetMask({"Top"}), static_cast<int>(1u << 31));
}

// Both the name and the type must be new for a registration to count. Lamp is tried again under
// its own name and under another, and Door under another; the first entries stay as they were.
TEST(ComponentRegistryTest, ASecondRegistrationIsIgnored) {
  RegisterSceneTestComponents();
  auto& registry = ComponentRegistry::Instance();
  // The refused registration still returns something Field can be called on, but "colour" does not
  // reach the kept entry, as FieldNames shows below.
  registry.Register<Lamp>("Lamp").Field("colour", &Lamp::label);
  registry.Register<Door>("OtherDoor");
  registry.Register<Lamp>("Lamp2");
  EXPECT_EQ(registry.Find("Lamp")->FieldNames(), "lit, label");
  EXPECT_EQ(registry.Find("OtherDoor"), nullptr);
  EXPECT_EQ(registry.Find("Lamp2"), nullptr);
  EXPECT_EQ(registry.TypeOf(typeid(Door))->name, "Door");
}

}  // namespace
}  // namespace engine::testing

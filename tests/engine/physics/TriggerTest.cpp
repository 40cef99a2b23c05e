/*
 * Checks who is told, and in what order, when colliders begin, continue and cease to overlap a
 * trigger. The tests place colliders, hang contact logs on them and step frames, then compare the
 * recorded calls with an exact list. Most lists leave out stays, since their number depends on how
 * many steps ran. Where order across objects matters, several logs write to one shared journal.
 * The ways of leaving a trigger run through one parameterised test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TriggerTest : public PhysicsTest {
 protected:
  // The label goes in front of each recorded call, so entries from several logs can be told apart
  // in one journal.
  static ContactLog& Log(GameObject& object, const std::string& label) {
    auto& log = object.AddComponent<ContactLog>();
    log.label = label;
    return log;
  }
  // A kinematic body with a ball of radius 0.5, as a monster moved by its navigation agent is.
  static GameObject& Walker(const std::string& name, Vector3 position) {
    GameObject& walker = Ball(name, position, 0.5f).GetGameObject();
    // Being kinematic, the walker is placed by the test through its transform and does not fall,
    // so its position is exact at each step.
    walker.AddComponent<Rigidbody>().isKinematic = true;
    return walker;
  }
};

// Moves the ball through the zone in steps of 0.25, a size floats hold exactly, so the positions
// can be compared without drift. Merely touching counts differently by direction: at 3.5 the front
// is just at z = 4 and nothing is entered, while at 6.5 the back is just at z = 6 and the walker
// still stays. The stays therefore run from 4.0 to 6.5, which is 2.5 / 0.25 + 1 = 11.
TEST_F(TriggerTest, AKinematicBodyMovedByItsTransformEntersStaysInAndLeavesAStaticTrigger) {
  GameObject& zone = Box("Zone", {0.f, 0.f, 5.f}, {2.f, 2.f, 2.f}, true).GetGameObject();  // z 4..6
  GameObject& walker = Walker("Walker", {});
  ContactLog& zoneLog = Log(zone, "zone");
  ContactLog& walkerLog = Log(walker, "walker");

  // Minus one marks "not seen yet", as the walk itself uses no negative z, so each variable keeps
  // the first position that qualifies.
  float enteredAt = -1.f;
  float leftAt = -1.f;
  for (float z = 0.f; z <= 8.f; z += 0.25f) {
    walker.GetTransform().SetPosition({0.f, 0.f, z});
    Frames(1);
    if (enteredAt < 0.f && !zoneLog.calls.empty()) enteredAt = z;
    if (leftAt < 0.f && zoneLog.Count("zone Exit Walker") > 0) leftAt = z;
  }
  EXPECT_FLOAT_EQ(enteredAt, 3.75f);  // the first position whose ball overlaps z = 4
  EXPECT_FLOAT_EQ(leftAt, 6.75f);     // the first one clear of z = 6
  EXPECT_THAT(zoneLog.Events(), ElementsAre("zone Enter Walker", "zone Exit Walker"));
  EXPECT_THAT(walkerLog.Events(), ElementsAre("walker Enter Zone", "walker Exit Zone"));
  // A stay every step in between: 3.75 entered, 4.0 to 6.5 stayed, 6.75 left.
  EXPECT_EQ(zoneLog.Count("zone Stay Walker"), 11);
  EXPECT_EQ(walkerLog.Count("walker Stay Zone"), 11);
}

TEST_F(TriggerTest, EveryLiveComponentOfBothObjectsIsCalledInComponentOrder) {
  std::vector<std::string> journal;
  GameObject& zone = Box("Zone", {}, {2.f, 2.f, 2.f}, true).GetGameObject();
  for (const char* label : {"first", "off", "second"}) Log(zone, label).journal = &journal;
  // Components are listed in the order they were added, so index 1 is the log labelled "off".
  zone.GetComponents<ContactLog>()[1]->SetEnabled(false);
  Log(Walker("Walker", {}), "walker").journal = &journal;
  Frames(1);
  // The zone's logs come before the walker's, and the disabled one between them is passed over
  // without changing the order of the rest.
  EXPECT_THAT(journal, ElementsAre("first Enter Walker", "second Enter Walker", "walker Enter Zone"));
}

// One way for the walker to leave the zone, with the calls each side should record. zoneHears
// needs at least one entry, because the test reads its last one, while walkerHears may be empty.
struct Leaving {
  const char* how;
  std::function<void(GameObject& walker)> leave;
  std::function<void(GameObject& walker)> back;  // none: it cannot come back
  std::vector<std::string> zoneHears;
  std::vector<std::string> walkerHears;
};

class TriggerLeavingTest : public TriggerTest, public ::testing::WithParamInterface<Leaving> {};

// The walker stands in the zone for a few steps, then leaves one way or another.
TEST_P(TriggerLeavingTest, BothSidesHearTheExitAndThenNothing) {
  const Leaving& way = GetParam();
  GameObject& zone = Box("Zone", {}, {2.f, 2.f, 2.f}, true).GetGameObject();
  ContactLog& zoneLog = Log(zone, "zone");
  Ref<GameObject> walker(Walker("Walker", {}));
  // These are refs because one of the ways destroys the walker: the log's ref is tested before use
  // below, which a plain reference would not allow.
  Ref<ContactLog> walkerLog(Log(*walker, "walker"));
  Frames(3);
  // Drops the enter and the stays of the first three frames, so what follows is only about
  // leaving.
  zoneLog.calls.clear();
  walkerLog->calls.clear();

  way.leave(*walker);
  Frames(3);
  // A destroy waits for the end of the frame, so that frame's stay still comes first.
  EXPECT_EQ(zoneLog.Events(), way.zoneHears) << way.how;
  // Events leaves out stays, so this looks at the raw list: a stay recorded after the exit would
  // be last and fail here.
  EXPECT_EQ(zoneLog.calls.back(), way.zoneHears.back()) << way.how << ": nothing after the exit";
  if (walkerLog) {
    EXPECT_EQ(walkerLog->Events(), way.walkerHears) << way.how;
  }
  // The destroyed walker has no way back, so the test must end before the refs are followed again.
  if (!way.back) return;

  zoneLog.calls.clear();
  walkerLog->calls.clear();
  way.back(*walker);
  Frames(1);
  // Compares the raw calls, not the events: coming back gives one enter in that frame, with no
  // stay beside it.
  EXPECT_THAT(zoneLog.calls, ElementsAre("zone Enter Walker")) << way.how;
  EXPECT_THAT(walkerLog->calls, ElementsAre("walker Enter Zone")) << way.how;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeavingTest,
    ::testing::Values(Leaving{"its collider switched off",
                              [](GameObject& w) { w.GetComponent<SphereCollider>()->SetEnabled(false); },
                              [](GameObject& w) { w.GetComponent<SphereCollider>()->SetEnabled(true); },
                              {"zone Exit Walker"},
                              {"walker Exit Zone"}},
                      Leaving{"its object switched off",
                              [](GameObject& w) { w.SetActive(false); },
                              [](GameObject& w) { w.SetActive(true); },
                              {"zone Exit Walker"},
                              {}},
                      Leaving{"teleported away",
                              [](GameObject& w) {
                                // The jump passes through no positions in between, so the exit has
                                // to come from the overlap being gone at the next step.
                                w.GetTransform().SetPosition({0.f, 50.f, 0.f});
                              },
                              [](GameObject& w) { w.GetTransform().SetPosition({}); },
                              {"zone Exit Walker"},
                              {"walker Exit Zone"}},
                      Leaving{"destroyed", [](GameObject& w) { Destroy(w); }, nullptr, {"zone Exit Walker"}, {}}),
    [](const ::testing::TestParamInfo<Leaving>& info) {
      // Test names may not contain spaces, so "teleported away" becomes "teleportedaway". Two ways
      // must not end up with the same name.
      std::string name = info.param.how;
      std::erase(name, ' ');
      return name;
    });

TEST_F(TriggerTest, ATriggerSwitchedOffTellsWhatWasInIt) {
  BoxCollider& zone = Box("Zone", {}, {2.f, 2.f, 2.f}, true);
  ContactLog& zoneLog = Log(zone.GetGameObject(), "zone");
  ContactLog& walkerLog = Log(Walker("Walker", {}), "walker");
  Frames(1);
  // No frame runs between this and the checks, so switching off must send both exits at once and
  // not at the next step.
  zone.SetEnabled(false);
  EXPECT_THAT(walkerLog.Events(), ElementsAre("walker Enter Zone", "walker Exit Zone"));
  EXPECT_THAT(zoneLog.Events(), ElementsAre("zone Enter Walker", "zone Exit Walker"));
}

TEST_F(TriggerTest, AnyTriggerOverlappingAnyColliderCounts) {
  // Neither has a rigidbody: a trigger dropped into a wall, and one moved into another.
  ContactLog& wallLog = Log(Box("Wall", {}, {4.f, 4.f, 0.5f}).GetGameObject(), "wall");
  // The wall reaches z = 0.25 and the bag spans -0.1 to 0.5, so they overlap from the start.
  Ball("Bag", {0.f, 0.f, 0.2f}, 0.3f, true);
  BoxCollider& door = Box("Door", {10.f, 0.f, 0.f}, Vector3::One(), true);
  ContactLog& doorLog = Log(door.GetGameObject(), "door");
  Box("Room", {0.f, 0.f, 10.f}, {3.f, 3.f, 3.f}, true);
  Frames(1);
  EXPECT_THAT(wallLog.Events(), ElementsAre("wall Enter Bag"));
  EXPECT_THAT(doorLog.Events(), IsEmpty());
  // The room spans z 8.5 to 11.5 and the moved door 10.5 to 11.5, so one trigger now lies inside
  // another. The door's log was empty until here, which ties the enter to this move.
  door.GetTransform().SetPosition({0.f, 0.f, 11.f});
  Frames(1);
  EXPECT_THAT(doorLog.Events(), ElementsAre("door Enter Room"));
}

TEST_F(TriggerTest, ACharacterControllerSetsOffTriggersAndLeavesThemWhenSwitchedOff) {
  Floor();
  ContactLog& zoneLog = Log(Box("Zone", {0.f, 1.f, 3.f}, {2.f, 2.f, 1.f}, true).GetGameObject(), "zone");
  GameObject& player = Place("Player", {0.f, 0.f, 0.f});
  auto& controller = player.AddComponent<CharacterController>();
  controller.center = {0.f, 0.9f, 0.f};
  Frames(1);
  // Stops at the first recorded call, so the position checked below is the one where the zone was
  // entered. The limit of 30 moves, 3 units in all, keeps a missed trigger from looping for ever.
  for (int i = 0; i < 30 && zoneLog.calls.empty(); ++i) {
    controller.Move({0.f, -0.01f, 0.1f});
    Frames(1);
  }
  ASSERT_THAT(zoneLog.Events(), ElementsAre("zone Enter Player"));
  // One move covers 0.1, so the player may be that far past the exact point when the enter
  // arrives.
  EXPECT_NEAR(player.GetTransform().Position().z, 2.2f, 0.11f);  // its front reached the zone's at z = 2.5

  controller.SetEnabled(false);
  EXPECT_THAT(zoneLog.Events(), ElementsAre("zone Enter Player", "zone Exit Player"));
  // A move on a disabled controller reports no contact and leaves the player where it was, as the
  // next line confirms.
  EXPECT_EQ(controller.Move({0.f, 0.f, 1.f}), CollisionFlags::None);
  EXPECT_NEAR(player.GetTransform().Position().z, 2.2f, 0.11f);
}

TEST_F(TriggerTest, ATriggerOnAPartOfABodySpeaksForTheBodyButNeverTouchesItsOwnTree) {
  GameObject& monster = Walker("Monster", {});
  ContactLog& monsterLog = Log(monster, "monster");
  // The reach has no rigidbody of its own. As a child it belongs to the monster's body, so the
  // monster's log hears its contacts as well.
  GameObject& reach = Ball("Reach", {}, 2.f, true).GetGameObject();
  reach.GetTransform().SetParent(&monster.GetTransform(), false);
  ContactLog& reachLog = Log(reach, "reach");
  // The victim spans z 1.5 to 2.5: inside the reach of 2 but clear of the monster's own ball of
  // 0.5, so the contact can only come from the reach.
  ContactLog& victimLog = Log(Ball("Victim", {0.f, 0.f, 2.f}, 0.5f).GetGameObject(), "victim");
  Frames(1);
  EXPECT_THAT(reachLog.Events(), ElementsAre("reach Enter Victim"));
  // The monster's own ball sits inside its reach, yet only the victim is heard of.
  EXPECT_THAT(monsterLog.Events(), ElementsAre("monster Enter Victim"));
  // The other side is given the collider's own object, Reach, and not the body it belongs to.
  EXPECT_THAT(victimLog.Events(), ElementsAre("victim Enter Reach"));
}

TEST_F(TriggerTest, ObjectsOfASceneBeingUnloadedHearNothingButKeptOnesHearTheirExits) {
  // Static so that the scene builder below can use it without a capture. It also outlives the
  // test, hence the clear before use.
  static std::vector<std::string> journal;
  journal.clear();
  SceneManager::RegisterCodeScene("Cellar", [](Scene& scene) {
    GameObject& zone = scene.CreateObject("Zone");
    auto& box = zone.AddComponent<BoxCollider>();
    box.size = {4.f, 4.f, 4.f};
    box.isTrigger = true;
    auto& log = zone.AddComponent<ContactLog>();
    log.label = "zone";
    log.journal = &journal;
  });
  SceneManager::RegisterCodeScene("Attic", [](Scene&) {});
  ASSERT_TRUE(Rt().Scenes().LoadNow("Cellar"));
  GameObject& player = Walker("Player", {});
  // The player must survive the load of the next scene, or there would be no one left to hear an
  // exit.
  DontDestroyOnLoad(player);
  Log(player, "player").journal = &journal;
  Frames(1);
  ASSERT_THAT(journal, ElementsAre("zone Enter Player", "player Enter Zone"));

  journal.clear();
  ASSERT_TRUE(SceneManager::LoadScene("Attic"));  // at the end of the frame, after its fixed step
  Frames(1);
  // The scene changes at the end of the frame, so the fixed step before it may still add stays.
  // They are removed to leave only the exit in question.
  std::erase_if(journal, [](const std::string& call) { return call.find("Stay") != std::string::npos; });
  EXPECT_THAT(journal, ElementsAre("player Exit Zone"));
  journal.clear();
  // Another frame shows that the exit is not repeated and that nothing of the old zone is still in
  // contact.
  Frames(1);
  EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
}  // namespace engine::testing

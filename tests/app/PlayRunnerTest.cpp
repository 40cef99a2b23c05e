// Play scripts run against a small level: two rooms joined by a doorway, an island out of
// reach, a prop to tap and a button to press.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/PlayRunner.h"
#include "app/PlayWalk.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/player/FirstPersonCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiClick.h"
#include "game/world/InteractionManager.h"
#include "tests/game/common/CommonTest.h"
#include "tests/game/world/CountingProp.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The constructor gives this layer its name, and the three tappable boxes are put on it.
constexpr int kInteractableLayer = 8;

// Writes down the frames in which Escape went down and came up.
class KeyWatcher : public engine::Component {
 public:
  // Frame numbers are kept instead of flags, so that a test can check both how often the key
  // changed and how far apart the two changes were.
  std::vector<int> downs;
  std::vector<int> ups;
  void Update() override {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) downs.push_back(engine::Time::FrameCount());
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) ups.push_back(engine::Time::FrameCount());
  }
};

// Does `act` `seconds` into the game: a scene that loads, a menu that opens or a catch that
// comes while a script waits or walks.
class Later : public engine::Component {
 public:
  // Tests that leave this alone expect their event at 0.5 s on the game clock.
  float seconds = 0.5f;
  // Called only after the wait, so a test can set it once AddComponent has returned.
  std::function<void()> act;

  void Start() override { StartRoutine(Act()); }

 private:
  engine::Routine Act() {
    co_await engine::WaitForSeconds(seconds);
    act();
  }
};

// Builds the level, the player and the installed systems for each test. A test hands a script to
// Play, which steps the game until the script ends or time runs out, and then looks at the failure
// text, the clock, the player's feet, prop_ or presses_.
class PlayRunnerTest : public common_test::CommonTest {
 protected:
  // The layer name and the systems are in place before SetUp creates the colliders, the camera and
  // the canvas. The scripted input source is kept because Play gives it to the runner.
  PlayRunnerTest() {
    engine::LayerMask::Define(kInteractableLayer, "Interactable");
    engine::InstallPhysics(Rt());
    engine::InstallNavigation(Rt());
    script_ = &engine::InstallInput(Rt()).AddSource<engine::ScriptedInput>();
    engine::InstallEventSystem(Rt());
  }

  void SetUp() override {
    CommonTest::SetUp();
    Level();
    // The player starts at x 2, z 0 in the west room, and the distances in the tests are counted
    // from here.
    Player({2, 0.05f, 0});
    GameObject::Create("InteractionManager").AddComponent<InteractionManager>();
    // The eyes are at about (2, 1.65, 0), so Prop is some 1.4 m away and can be tapped. FarProp is
    // about 6.5 m off in the other room, and Behind lies at the back of a player who looks north.
    prop_ = &Box("Prop", {2, 1, 1.2f}, {0.4f, 0.4f, 0.4f}, kInteractableLayer).AddComponent<world_test::CountingProp>();
    Box("FarProp", {8, 1, 2.5f}, {0.4f, 0.4f, 0.4f}, kInteractableLayer).AddComponent<world_test::CountingProp>();
    Box("Behind", {2, 1, -2.5f}, {0.4f, 0.4f, 0.4f}, kInteractableLayer).AddComponent<world_test::CountingProp>();
    Button();
    // An empty scene, there only to be loaded by the expect-scene test.
    Rt().Scenes().RegisterCodeScene("Next", [](engine::Scene&) {});
  }

  // The west room (x 0 to 5) and the east room (x 5 to 10) with a 2 m doorway between them at
  // z -1 to 1, and a floor of its own far to the east.
  void Level() {
    // A box is placed by its centre: at y -0.1 with a height of 0.2, the floor's top is at y 0.
    // The walls are 2 m long around z -2 and z 2, which leaves the doorway free between them.
    Box("Floor", {5, -0.1f, 0}, {10, 0.2f, 6});
    Box("WallSouth", {5, 1.5f, -2}, {0.2f, 3, 2});
    Box("WallNorth", {5, 1.5f, 2}, {0.2f, 3, 2});
    // Covers x 18 to 22, while the main floor ends at x 10; the 8 m gap keeps the navigation mesh
    // from joining them.
    Box("IslandFloor", {20, -0.1f, 0}, {4, 0.2f, 4});
    Marker("Far", {8, 0, 0});
    Marker("Island", {20, 0, 0});
  }

  GameObject& Box(const std::string& name, Vector3 at, Vector3 size, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.SetLayer(layer);
    go.GetTransform().SetPosition(at);
    // The size goes to the collider and the transform keeps its scale, so the numbers in the calls
    // are metres.
    go.AddComponent<engine::BoxCollider>().size = size;
    return go;
  }
  // A bare position with no collider, so it can be a target without standing in the player's way.
  GameObject& Marker(const std::string& name, Vector3 at, const std::string& tag = "Untagged") {
    GameObject& go = GameObject::Create(name);
    go.SetTag(tag);
    go.GetTransform().SetPosition(at);
    return go;
  }

  // Feet at `at`, eyes 1.6 m above them, looking north (+Z).
  void Player(Vector3 at) {
    GameObject& body = GameObject::Create("Player");
    body.SetActive(false);  // the whole rig in place before Awake
    body.SetTag("Player");
    body.GetTransform().SetPosition(at);
    body.AddComponent<engine::CharacterController>().center = {0, 0.9f, 0};
    body.AddComponent<engine::FirstPersonInput>();
    GameObject& eye = GameObject::Create("MainCamera");
    eye.SetTag("MainCamera");
    // The parent is set first, so that the 1.6 m below is a height over the body's feet and the
    // camera moves with the body.
    eye.GetTransform().SetParent(&body.GetTransform(), false);
    eye.GetTransform().SetLocalPosition({0, 1.6f, 0});
    eye.AddComponent<engine::Camera>();
    eye.AddComponent<engine::FirstPersonCamera>();
    player_ = &body.AddComponent<engine::FirstPersonController>();
    body.SetActive(true);
  }

  void Button() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    GameObject& play = GameObject::Create("Play");
    play.GetTransform().SetParent(&canvas.GetTransform(), false);
    auto& rect = play.AddComponent<engine::RectTransform>();
    // Both anchors are at the canvas's middle, so the size delta is the button's full size, 200 by
    // 80.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({200, 80});
    play.AddComponent<engine::Image>();
    play.AddComponent<engine::Button>().onClick.AddListener([this] { ++presses_; });
  }

  // The runner's failure once the script has ended, or the run after `limit` game seconds.
  std::optional<std::string> Play(std::string_view text, double limit = 30) {
    std::string error;
    auto script = ParsePlayScript(text, error);
    EXPECT_TRUE(script) << error;
    // A script that does not parse returns its parse error, so the caller's own checks fail as
    // well instead of using an empty script.
    if (!script) return error;
    // The runtime owns the runner from here on; the reference is kept for reading the result after
    // the loop.
    auto& runner =
        static_cast<PlayRunner&>(Rt().AddSubsystem(std::make_unique<PlayRunner>(std::move(*script), *script_)));
    while (!Rt().IsQuitting() && Rt().GetClock().time < limit) Rt().Step(kStep);
    // Told after the loop, so that a run cut off by the limit counts as a failure of the action it
    // was at.
    runner.RunEnded();
    return runner.Failure();
  }

  Vector3 Feet() const { return PlayWalk::FeetOf(*player_); }

  engine::ScriptedInput* script_ = nullptr;
  engine::FirstPersonController* player_ = nullptr;
  world_test::CountingProp* prop_ = nullptr;
  int presses_ = 0;
};

TEST_F(PlayRunnerTest, WalksThroughTheDoorwayAtWalkingSpeedAndEndsTheRun) {
  EXPECT_EQ(Play("walk-to name:Far"), std::nullopt);
  EXPECT_TRUE(Rt().IsQuitting()) << "the end of the script ends the run";
  // The walk may stop anywhere within its arrival distance, so the tolerance is that distance plus
  // 0.1 m.
  EXPECT_NEAR((Feet() - Vector3{8, 0, 0}).Magnitude(), 0.f, PlayWalk::kArrival + 0.1f);
  // 6 m at 2.5 m/s, give or take the start and the stop.
  EXPECT_NEAR(Rt().GetClock().time, 6.0 / player_->walkSpeed, 0.3);
}

TEST_F(PlayRunnerTest, ATagTargetIsTheNearestOneWithThatTag) {
  // Seen from (2, 0, 0), NearSpot is about 2.2 m away and FarSpot about 6.1 m.
  Marker("NearSpot", {4, 0, -1}, "Spot");
  Marker("FarSpot", {8, 0, 1}, "Spot");
  EXPECT_EQ(Play("walk-to tag:Spot"), std::nullopt);
  EXPECT_LT((Feet() - Vector3{4, 0, -1}).Magnitude(), 0.5f);
}

TEST_F(PlayRunnerTest, APlayerStepsRoundWhatTheMeshDoesNotKnowOf) {
  Rt().Step(kStep);  // the mesh is made with the doorway clear
  // A bag's size, lying in the middle of the doorway on the straight way through.
  Box("Bag", {5, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
  // The bag takes the middle 0.5 m of a 2 m doorway, which leaves 0.75 m on each side to pass.
  EXPECT_EQ(Play("walk-to name:Far"), std::nullopt);
  EXPECT_NEAR((Feet() - Vector3{8, 0, 0}).Magnitude(), 0.f, PlayWalk::kArrival + 0.1f);
}

TEST_F(PlayRunnerTest, APlayerHeldUpOnTheWayFailsAfterAFewSeconds) {
  Rt().Step(kStep);  // the mesh is made with the doorway open
  // Fills the doorway from z -1 to 1. The mesh still leads through it, so the walk begins and is
  // then held up, unlike the walk to the island, which has no path.
  Box("Door", {5, 1.5f, 0}, {0.2f, 3, 2});
  const auto failure = Play("walk-to name:Far");
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("line 1 (walk-to name:Far): the player is stuck at ("), std::string::npos) << *failure;
  // The door is less than 3 m away, under 2 s of walking; the rest is the runner's patience and 1
  // s to spare.
  EXPECT_LT(Rt().GetClock().time, 2.0 + PlayWalk::kPatience + 1.0);
  EXPECT_FALSE(player_->GetGameObject().GetComponent<engine::FirstPersonInput>()->ScriptedMove())
      << "the controller gets its own axes back";
}

TEST_F(PlayRunnerTest, InputSwitchedOffOnTheWayEndsTheWalkAndNoNewOneStarts) {
  // A second in, the input goes off as a catch switches it.
  auto& catcher = GameObject::Create("Catch").AddComponent<Later>();
  catcher.seconds = 1.f;
  catcher.act = [this] { player_->GetGameObject().GetComponent<engine::FirstPersonInput>()->SetEnabled(false); };
  const auto failure = Play("walk-to name:Far\nwalk-to name:Far");
  const float walked = Feet().x - 2.f;
  // One second at 2.5 m/s brings the player to about x 4.5, short of the doorway.
  EXPECT_NEAR(walked, player_->walkSpeed * 1.f, 0.5f) << "stopped where the input went off";
  EXPECT_FALSE(player_->GetGameObject().GetComponent<engine::FirstPersonInput>()->ScriptedMove());
  ASSERT_TRUE(failure);
  // rfind from position 0 finds the text only at the very start, so this is a prefix check.
  EXPECT_EQ(failure->rfind("line 2 (walk-to name:Far): the player cannot walk: the player's input is off", 0), 0u)
      << *failure;
}

TEST_F(PlayRunnerTest, TapsGoThroughTheInteractionCast) {
  // The cast takes nothing in the first quarter second of the game.
  const auto failure = Play("wait 0.3\nlook-at name:Prop\ntap name:Prop\ntap name:Prop");
  EXPECT_EQ(prop_->clicks, 1);
  ASSERT_TRUE(failure);
  EXPECT_EQ(*failure, "line 4 (tap name:Prop): the tap reached 'Prop' within 0.25 s of the last interaction");
}

TEST_F(PlayRunnerTest, PressesClickTheButtonAtItsPath) {
  EXPECT_EQ(Play("press Canvas/Play"), std::nullopt);
  EXPECT_EQ(presses_, 1);
}

TEST_F(PlayRunnerTest, APressWithATimeLimitWaitsForTheMenuToOpen) {
  auto& canvas = *engine::UiFind("Canvas")->GetComponent<engine::Canvas>();
  canvas.SetEnabled(false);
  // The canvas opens after Later's default 0.5 s, well inside the 2 s that the press may wait.
  GameObject::Create("Opener").AddComponent<Later>().act = [&canvas] { canvas.SetEnabled(true); };
  EXPECT_EQ(Play("press Canvas/Play within 2"), std::nullopt);
  EXPECT_EQ(presses_, 1);
  // A press that waited for its whole limit would end near 2 s instead.
  EXPECT_NEAR(Rt().GetClock().time, 0.5, 0.1) << "pressed as soon as it was shown";
}

TEST_F(PlayRunnerTest, APressOfAMenuThatNeverOpensFailsAfterItsTime) {
  // Nothing enables the canvas again, so the press has to give up by itself after 0.5 s.
  engine::UiFind("Canvas")->GetComponent<engine::Canvas>()->SetEnabled(false);
  const auto failure = Play("press Canvas/Play within 0.5");
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("line 1 (press Canvas/Play within 0.5): the press at"), std::string::npos) << *failure;
  EXPECT_EQ(presses_, 0);
  EXPECT_NEAR(Rt().GetClock().time, 0.5, 0.1);
}

TEST_F(PlayRunnerTest, AKeyIsDownInOneFrameAndUpInTheNext) {
  auto& watcher = GameObject::Create("Watcher").AddComponent<KeyWatcher>();
  // The end of the script ends the run, so the short wait keeps the game going long enough for the
  // frame in which the key comes up.
  EXPECT_EQ(Play("key Escape\nwait 0.1"), std::nullopt);
  ASSERT_EQ(watcher.downs.size(), 1u);
  ASSERT_EQ(watcher.ups.size(), 1u);
  EXPECT_EQ(watcher.ups[0], watcher.downs[0] + 1);
}

TEST_F(PlayRunnerTest, SetWritesTheSession) {
  // The values are given by name and must arrive as the matching enum values.
  EXPECT_EQ(Play("set difficulty=Casual\nset mode=ENDLESS"), std::nullopt);
  EXPECT_EQ(GameSession::difficulty, Difficulty::Casual);
  EXPECT_EQ(GameSession::mode, Mode::ENDLESS);
}

TEST_F(PlayRunnerTest, ExpectSceneWaitsForALoadWithinItsTime) {
  GameObject::Create("Loader").AddComponent<Later>().act = [] { engine::SceneManager::LoadScene("Next"); };
  EXPECT_EQ(Play("expect-scene Next within 2\nquit"), std::nullopt);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Next");
  // The load comes at 0.5 s; ending before 1 s shows that the script goes on when the scene is
  // there and not when the 2 s are over.
  EXPECT_LT(Rt().GetClock().time, 1.0);
}

TEST_F(PlayRunnerTest, ExpectNearWaitsForTheTargetToComeWithinReach) {
  GameObject& far = *GameObject::Find("Far");  // 6 m east of the player
  // Moving the marker from x 8 to x 4 cuts the distance from 6 m to 2 m, which is inside the 3 m
  // asked for.
  GameObject::Create("Mover").AddComponent<Later>().act = [&far] { far.GetTransform().SetPosition({4, 0, 0}); };
  EXPECT_EQ(Play("expect-near name:Far 3 within 2\nquit"), std::nullopt);
  EXPECT_NEAR(Rt().GetClock().time, 0.5, 0.1);
}

TEST_F(PlayRunnerTest, WaitsCountRealTimeSoAPausedGameDoesNotHangThem) {
  engine::Time::SetTimeScale(0.f);
  // With the time scale at 0 the game clock stands still and never reaches Play's limit. Only the
  // end of the script stops the loop, so a wait counted in game time would hang the test here.
  EXPECT_EQ(Play("wait 1", 1.0), std::nullopt);
  EXPECT_NEAR(Rt().GetClock().unscaledTime, 1.0, 0.05);
}

TEST_F(PlayRunnerTest, ARunThatEndsFirstFailsTheActionItWasAt) {
  EXPECT_EQ(Play("wait 0.1\nwait 5", 1.0), "line 2 (wait 5): the run ended before this action did");
}

struct FailingScript {
  const char* name;
  const char* script;
  const char* failure;  // the start of the runner's failure
};

// GoogleTest looks this function up to print a parameter; without it a failing case would be shown
// as raw bytes.
void PrintTo(const FailingScript& c, std::ostream* os) { *os << c.name; }

// The same level as above, run once for each FailingScript.
class PlayRunnerFailureTest : public PlayRunnerTest, public ::testing::WithParamInterface<FailingScript> {};

TEST_P(PlayRunnerFailureTest, SaysWhichActionFailedAndWhy) {
  const auto failure = Play(GetParam().script);
  ASSERT_TRUE(failure);
  // Only the start is compared, so a row can stop before details such as positions. A failure
  // shorter than the expected text does not match either.
  EXPECT_EQ(failure->substr(0, std::string_view(GetParam().failure).size()), GetParam().failure) << *failure;
  // A failed action ends the run, as the end of the script does.
  EXPECT_TRUE(Rt().IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayRunnerFailureTest,
    ::testing::Values(
        FailingScript{"NoPathToAnIsland", "walk-to name:Island",
                      "line 1 (walk-to name:Island): the navigation mesh has no path there"},
        FailingScript{"NoObjectOfThatName", "wait 0.1\nwalk-to name:Nobody",
                      "line 2 (walk-to name:Nobody): there is no active object named 'Nobody'"},
        FailingScript{"NoObjectAtThatPath", "look-at path:Canvas/Missing",
                      "line 1 (look-at path:Canvas/Missing): there is no object at"},
        FailingScript{"NoObjectWithThatTag", "look-at tag:Ghost",
                      "line 1 (look-at tag:Ghost): there is no active object tagged 'Ghost'"},
        FailingScript{"TapOutOfReach", "look-at name:FarProp\ntap name:FarProp",
                      "line 2 (tap name:FarProp): nothing that can be tapped is within 1.7 m"},
        FailingScript{"TapOffTheScreen", "tap name:Behind", "line 1 (tap name:Behind): 'Behind' is not on the screen"},
        FailingScript{"PressNothing", "press Canvas/Missing",
                      "line 1 (press Canvas/Missing): there is no object at 'Canvas/Missing'"},
        FailingScript{"SetABadValue", "set difficulty=Impossible",
                      "line 1 (set difficulty=Impossible): session field 'difficulty'"},
        FailingScript{"SceneNotLoadedInTime", "expect-scene Elsewhere within 0.5",
                      "line 1 (expect-scene Elsewhere within 0.5): the scene is still '"},
        FailingScript{"SceneNotLoaded", "expect-scene Elsewhere", "line 1 (expect-scene Elsewhere): the scene is '"},
        FailingScript{"NotNearInTime", "expect-near name:Far 1 within 0.5",
                      "line 1 (expect-near name:Far 1 within 0.5): 'Far' is 6.0 m away after 0.5 s"}),
    [](const ::testing::TestParamInfo<FailingScript>& info) { return std::string(info.param.name); });

}  // namespace

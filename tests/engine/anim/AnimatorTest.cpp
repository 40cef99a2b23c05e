/*
 * Runs small state machines on an Animator and checks the state it is in after a known number of
 * frames. Most tests write their machine as JSON and pass it to Use, then set parameters, step
 * frames at 60 to the second and read layer 0 through State and NormalizedTime. Two tables of
 * cases cover condition modes and playback speed. Later tests load controllers and a scene from
 * the fixtures folder, including files with mistakes in them, and count log lines to show that a
 * repeated problem is reported once.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

const std::filesystem::path kFixtures = HORROR_ANIM_FIXTURES;

// Records the animation events it receives, in order.
class Recorder : public Component {
 public:
  std::vector<std::string> calls;

  // Binds both kinds of handler: Step takes the event, so it can record its string, and Plain
  // takes nothing.
  void Awake() override {
    auto& receiver = AnimationEventReceiver::On(GetGameObject());
    receiver.Add<&Recorder::Step>("Step", this);
    receiver.Add<&Recorder::Plain>("Plain", this);
  }
  void Step(const AnimationEvent& e) { calls.push_back("Step:" + e.stringParameter); }
  void Plain() { calls.push_back("Plain"); }
};

class AnimatorTest : public testing::EngineTest {
 protected:
  GameObject& object_ = GameObject::Create("Monster");
  Animator& animator_ = object_.AddComponent<Animator>();

  // Parses a controller from text and gives it to the animator. A test calls this before it sets
  // parameters, since the parameters are declared in the JSON.
  void Use(std::string_view json) { animator_.SetController(AnimationAssets::ParseController(json, "test.json")); }
  // While a blend is running this still names the state being left; the destination is read with
  // GetNextAnimatorStateInfo.
  std::string State() const { return animator_.GetCurrentAnimatorStateInfo(0).name; }
  float NormalizedTime() const { return animator_.GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

// One condition of each kind and mode, each tried with a value that meets it and one that misses.
struct ConditionCase {
  // Also used as the last part of the test's name, so it must be unique in the table and hold just
  // letters, digits and underscores.
  const char* name;
  // This and the condition are fragments of JSON that the test pastes into its machine, and both
  // call the parameter "p".
  const char* parameter;
  const char* condition;
  std::function<void(Animator&)> meet;
  std::function<void(Animator&)> miss;
};

class ConditionTable : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTable, TransitionFollowsTheCondition) {
  const ConditionCase& c = GetParam();
  // The transition has no duration, so the state's name changes in the very frame the condition is
  // met. Next has no way back to Idle.
  const std::string machine = std::string(R"({"parameters": [)") + c.parameter +
                              R"(], "states": [{"name": "Idle", "transitions": [{"to": "Next", "conditions": [)" +
                              c.condition + R"(]}]}, {"name": "Next"}]})";
  Use(machine);
  Frames(2);
  EXPECT_EQ(State(), "Idle") << "the default value must not meet the condition";
  // The missing value has to be tried first: once the machine has reached Next, a later miss would
  // show nothing.
  c.miss(animator_);
  Frames(2);
  EXPECT_EQ(State(), "Idle");
  c.meet(animator_);
  Frames(1);
  EXPECT_EQ(State(), "Next");
}

// Each default is chosen so as not to meet its condition: IfNot starts from true, Less than 2 from
// 5, NotEqual 3 from 3. Greater and Less are strict, so their misses sit exactly on the threshold:
// 2 misses "Greater 2" and 3 meets it. The float rows use 0.5, which a float holds exactly.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ConditionTable,
    ::testing::Values(
        ConditionCase{"bool_if", R"({"name": "p", "type": "Bool"})", R"({"parameter": "p", "mode": "If"})",
                      [](Animator& a) { a.SetBool("p", true); }, [](Animator& a) { a.SetBool("p", false); }},
        ConditionCase{"bool_if_not", R"({"name": "p", "type": "Bool", "default": true})",
                      R"({"parameter": "p", "mode": "IfNot"})", [](Animator& a) { a.SetBool("p", false); },
                      [](Animator& a) { a.SetBool("p", true); }},
        ConditionCase{"int_greater", R"({"name": "p", "type": "Int"})",
                      R"({"parameter": "p", "mode": "Greater", "threshold": 2})",
                      [](Animator& a) { a.SetInteger("p", 3); }, [](Animator& a) { a.SetInteger("p", 2); }},
        ConditionCase{"int_less", R"({"name": "p", "type": "Int", "default": 5})",
                      R"({"parameter": "p", "mode": "Less", "threshold": 2})",
                      [](Animator& a) { a.SetInteger("p", 1); }, [](Animator& a) { a.SetInteger("p", 2); }},
        ConditionCase{"int_equals", R"({"name": "p", "type": "Int"})",
                      R"({"parameter": "p", "mode": "Equals", "threshold": 3})",
                      [](Animator& a) { a.SetInteger("p", 3); }, [](Animator& a) { a.SetInteger("p", 4); }},
        ConditionCase{"int_not_equal", R"({"name": "p", "type": "Int", "default": 3})",
                      R"({"parameter": "p", "mode": "NotEqual", "threshold": 3})",
                      [](Animator& a) { a.SetInteger("p", 1); }, [](Animator& a) { a.SetInteger("p", 3); }},
        ConditionCase{"float_greater", R"({"name": "p", "type": "Float"})",
                      R"({"parameter": "p", "mode": "Greater", "threshold": 0.5})",
                      [](Animator& a) { a.SetFloat("p", 0.6f); }, [](Animator& a) { a.SetFloat("p", 0.5f); }},
        ConditionCase{"float_less", R"({"name": "p", "type": "Float", "default": 1})",
                      R"({"parameter": "p", "mode": "Less", "threshold": 0.5})",
                      [](Animator& a) { a.SetFloat("p", 0.4f); }, [](Animator& a) { a.SetFloat("p", 0.5f); }},
        ConditionCase{"trigger", R"({"name": "p", "type": "Trigger"})", R"({"parameter": "p"})",
                      [](Animator& a) { a.SetTrigger("p"); },
                      [](Animator& a) {
                        // Setting and then resetting within one frame must leave nothing for the
                        // next update to see.
                        a.SetTrigger("p");
                        a.ResetTrigger("p");
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// Attack leaves at exit time 1, the end of its clip, which is 0.5 s or 30 frames. Its way out has
// no conditions, so time alone brings the machine back to Idle.
constexpr const char* kAttack = R"({
  "parameters": [{"name": "attack", "type": "Trigger"}],
  "states": [
    {"name": "Idle", "transitions": [{"to": "Attack", "conditions": [{"parameter": "attack"}]}]},
    {"name": "Attack", "length": 0.5, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]})";

TEST_F(AnimatorTest, FiredTransitionConsumesItsTrigger) {
  Use(kAttack);
  animator_.SetTrigger("attack");
  Frames(1);
  EXPECT_EQ(State(), "Attack");
  Frames(36);  // 0.6 s: past the end of the half-second attack
  EXPECT_EQ(State(), "Idle");
  Frames(30);
  EXPECT_EQ(State(), "Idle") << "the trigger fired the transition once and was used up";
}

TEST_F(AnimatorTest, UnusedTriggerWaitsUntilATransitionTestsIt) {
  Use(kAttack);
  animator_.SetTrigger("attack");
  Frames(1);
  animator_.SetTrigger("attack");  // nothing leaving Attack tests it
  // Attack needs about 30 of these frames to end. Idle then finds the waiting trigger and enters
  // Attack again, which leaves roughly nine frames, or 0.3 of the clip.
  Frames(40);
  EXPECT_EQ(State(), "Attack");
  EXPECT_LT(NormalizedTime(), 0.5f) << "Attack was entered a second time once back in Idle";

  // The second pass through Attack ends within the next 40 frames. Without the reset, Idle would
  // then start a third.
  animator_.SetTrigger("attack");
  animator_.ResetTrigger("attack");
  Frames(40);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeWaitsForItsPointInTheClip) {
  // With no conditions listed, reaching the exit time is enough to take the transition.
  Use(R"({"states": [
    {"name": "Open", "length": 1, "transitions": [{"to": "Closed", "hasExitTime": true, "exitTime": 0.5}]},
    {"name": "Closed"}]})");
  Frames(27);  // 0.45
  EXPECT_EQ(State(), "Open");
  Frames(6);  // 0.55
  EXPECT_EQ(State(), "Closed");
}

TEST_F(AnimatorTest, ExitTimeBelowOneOnALoopIsMetOncePerCycle) {
  // An exit time of 0.5 on a 1 s loop comes round at 0.5, 1.5, 2.5 and so on. The condition turns
  // true at 0.7, between two of these points, so the transition has to wait until 1.5.
  Use(R"({"parameters": [{"name": "go", "type": "Bool"}], "states": [
    {"name": "Loop", "length": 1, "loop": true,
     "transitions": [{"to": "Next", "hasExitTime": true, "exitTime": 0.5, "conditions": [{"parameter": "go"}]}]},
    {"name": "Next"}]})");
  Frames(42);  // 0.7: this cycle's exit point has passed
  animator_.SetBool("go", true);
  Frames(42);  // 1.4
  EXPECT_EQ(State(), "Loop") << "the condition alone must not fire before the next exit point";
  Frames(9);  // 1.55
  EXPECT_EQ(State(), "Next");
}

TEST_F(AnimatorTest, AnyStateLeavesEveryStateButNotItsOwnTarget) {
  Use(R"({"parameters": [{"name": "walking", "type": "Bool"}, {"name": "die", "type": "Trigger"}],
    "states": [
      {"name": "Idle", "transitions": [{"to": "Walk", "conditions": [{"parameter": "walking"}]}]},
      {"name": "Walk", "loop": true},
      {"name": "Dead", "length": 2}],
    "anyState": [{"to": "Dead", "conditions": [{"parameter": "die"}]}]})");
  animator_.SetBool("walking", true);
  Frames(1);
  ASSERT_EQ(State(), "Walk");
  // Walk lists no transitions of its own, so only the any-state one can lead from it to Dead.
  animator_.SetTrigger("die");
  Frames(1);
  EXPECT_EQ(State(), "Dead");
  // Dead lasts 2 s, so 60 frames leave it about half played and its time can still rise. A restart
  // would drop it back to near 0 and fail the comparison below.
  Frames(60);
  const float before = NormalizedTime();
  animator_.SetTrigger("die");
  Frames(1);
  EXPECT_EQ(State(), "Dead");
  EXPECT_GT(NormalizedTime(), before) << "an any-state transition must not restart the state it leads to";
}

TEST_F(AnimatorTest, PlayJumpsToAStateByName) {
  testing::LogCapture log;
  Use(R"({"states": [{"name": "Idle", "loop": true}, {"name": "Run", "length": 2, "loop": true}]})");
  animator_.Play("Run");
  // Read with no frame in between: Play changes the state at once.
  AnimatorStateInfo info = animator_.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Run"));
  EXPECT_TRUE(info.IsName("Base Layer.Run"));
  EXPECT_FALSE(info.IsName("Idle"));
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Run"));
  EXPECT_FLOAT_EQ(info.length, 2.f);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.f);

  // A state may be named with its layer in front. The other arguments are the layer and the
  // normalised time to start from.
  animator_.Play("Base Layer.Idle", 0, 0.5f);
  EXPECT_EQ(State(), "Idle");
  EXPECT_FLOAT_EQ(NormalizedTime(), 0.5f);

  animator_.Play("Flying");
  animator_.Play("Flying");
  // Run is a real state, but layer 3 does not exist, so this call is refused as well and Idle
  // stays current.
  animator_.Play("Run", 3);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(log.Count("no state 'Flying'"), 1);
  EXPECT_EQ(log.Count("no layer 3"), 1);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAcrossTheLoopPoint) {
  // The events are listed out of time order on purpose; they must arrive in the order 0, 0.25,
  // 0.75.
  Use(R"({"states": [{"name": "Walk", "length": 1, "loop": true, "events": [
    {"normalizedTime": 0.75, "function": "Plain"},
    {"normalizedTime": 0, "function": "Step", "string": "start"},
    {"normalizedTime": 0.25, "function": "Step", "string": "a"}]}]})");
  // The recorder is added before the first frame, so it also catches the event at time 0.
  auto& recorder = object_.AddComponent<Recorder>();
  // 2.1 s is two full passes of three events, plus the one at 0 in the third pass, which makes
  // seven calls. The next event would come at 2.25 s.
  Seconds(2.1);
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"Step:start", "Step:a", "Plain", "Step:start", "Step:a", "Plain", "Step:start"}));
}

TEST_F(AnimatorTest, EventOfAClipThatDoesNotLoopFiresOnce) {
  Use(R"({"states": [{"name": "Open", "length": 1, "events": [{"normalizedTime": 0.5, "function": "Plain"}]}]})");
  auto& recorder = object_.AddComponent<Recorder>();
  // Three times the length of the clip, so an event that fired again after the end would show up.
  Seconds(3);
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"Plain"});
}

TEST_F(AnimatorTest, EventsOfADestroyedReceiverAreDroppedAndReportedOnce) {
  testing::LogCapture log;
  Use(R"({"states": [{"name": "Walk", "length": 0.25, "loop": true,
    "events": [{"normalizedTime": 0.5, "function": "Plain"}]}]})");
  auto& recorder = object_.AddComponent<Recorder>();
  // The event falls at 0.125 s of each 0.25 s pass. Ten frames are about 0.167 s, enough for one
  // call.
  Frames(10);
  EXPECT_EQ(recorder.calls.size(), 1u);
  Destroy(recorder);
  // Several more passes reach the event with nobody to receive it, yet one log line is expected.
  Seconds(1);
  EXPECT_EQ(log.Count("no component receives the animation event 'Plain'"), 1);
}

struct PaceCase {
  const char* name;
  float speed;
  float timeScale;
  AnimatorUpdateMode mode;
  bool enabled;
  float expected;  // normalised time of a 1 s clip after 30 frames
};

class PaceTable : public AnimatorTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PaceTable, NormalisedTimeFollowsSpeedAndTime) {
  const PaceCase& c = GetParam();
  // The state's own speed of 0.5 multiplies everything else, so 30 frames, half a second, give 0.5
  // x 0.5 = 0.25 at normal pace. Doubling the animator's speed makes that 0.5, and halving the
  // time scale makes it 0.125.
  Use(R"({"states": [{"name": "Walk", "length": 1, "loop": true, "speed": 0.5}]})");
  animator_.speed = c.speed;
  animator_.updateMode = c.mode;
  animator_.SetEnabled(c.enabled);
  Time::SetTimeScale(c.timeScale);
  Frames(30);
  EXPECT_NEAR(NormalizedTime(), c.expected, 1e-3f);
}

// Two rows share a time scale of 0 and differ in update mode: Normal stands still, while
// UnscaledTime still reaches 0.25.
INSTANTIATE_TEST_SUITE_P(
    Pace, PaceTable,
    ::testing::Values(PaceCase{"state_speed_half", 1.f, 1.f, AnimatorUpdateMode::Normal, true, 0.25f},
                      PaceCase{"animator_speed_doubles", 2.f, 1.f, AnimatorUpdateMode::Normal, true, 0.5f},
                      PaceCase{"time_scale_half", 1.f, 0.5f, AnimatorUpdateMode::Normal, true, 0.125f},
                      PaceCase{"paused_holds", 1.f, 0.f, AnimatorUpdateMode::Normal, true, 0.f},
                      PaceCase{"unscaled_runs_through_pause", 1.f, 0.f, AnimatorUpdateMode::UnscaledTime, true, 0.25f},
                      PaceCase{"disabled_holds", 1.f, 1.f, AnimatorUpdateMode::Normal, false, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, TransitionWithDurationBlendsIntoItsDestination) {
  Use(R"({"parameters": [{"name": "walking", "type": "Bool"}], "states": [
    {"name": "Idle", "loop": true,
     "transitions": [{"to": "Walk", "duration": 0.25, "conditions": [{"parameter": "walking"}]}]},
    {"name": "Walk", "length": 1, "loop": true}]})");
  animator_.SetBool("walking", true);
  // This frame starts the blend. Until it is over, Idle remains the current state and Walk is the
  // next one.
  Frames(1);
  EXPECT_TRUE(animator_.IsInTransition(0));
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(animator_.GetNextAnimatorStateInfo(0).name, "Walk");
  Frames(20);
  EXPECT_FALSE(animator_.IsInTransition(0));
  EXPECT_EQ(State(), "Walk");
  // Walk's time counts from the start of the blend, not from its end: 20 frames of a 1 s clip are
  // a third.
  EXPECT_NEAR(NormalizedTime(), 20.f / 60.f, 1e-3f) << "the destination played on during the blend";
  // Outside a transition there is no next state, which shows as an empty name.
  EXPECT_TRUE(animator_.GetNextAnimatorStateInfo(0).name.empty());
}

TEST_F(AnimatorTest, ReenablingStartsAgainUnlessStateIsKept) {
  Use(R"({"parameters": [{"name": "walking", "type": "Bool"}], "states": [
    {"name": "Idle", "transitions": [{"to": "Walk", "conditions": [{"parameter": "walking"}]}]},
    {"name": "Walk"}]})");
  animator_.SetBool("walking", true);
  Frames(1);
  // Turning the object off and on resets the parameters as well as the state. Otherwise "walking"
  // would still be true and lead straight back to Walk.
  object_.SetActive(false);
  object_.SetActive(true);
  EXPECT_EQ(State(), "Idle");
  EXPECT_FALSE(animator_.GetBool("walking"));

  animator_.keepStateOnDisable = true;
  // The reset above cleared the parameter, so it has to be set again to reach Walk.
  animator_.SetBool("walking", true);
  Frames(1);
  object_.SetActive(false);
  object_.SetActive(true);
  EXPECT_EQ(State(), "Walk");
  EXPECT_TRUE(animator_.GetBool("walking"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreReportedOnceAndIgnored) {
  testing::LogCapture log;
  Use(R"({"parameters": [{"name": "open", "type": "Bool"}], "states": [{"name": "Idle"}]})");
  // The name is misspelt on purpose, and used twice to show that the second use logs nothing.
  animator_.SetBool("opne", true);
  animator_.SetBool("opne", true);
  // "open" is declared as a Bool. Writing it as a float or a trigger must leave its value false.
  animator_.SetFloat("open", 1.f);
  animator_.SetTrigger("open");
  EXPECT_FALSE(animator_.GetBool("open"));
  EXPECT_EQ(log.Count("no parameter 'opne'"), 1);
  EXPECT_EQ(log.Count("'open' is a bool"), 1) << "one report per parameter, whatever the wrong type";
}

TEST_F(AnimatorTest, StateCurvesSwingAChild) {
  AnimationAssets::SetContentFolder(kFixtures);
  GameObject& door = GameObject::Create("Door");
  Transform& leaf = GameObject::Create("Leaf").GetTransform();
  // The curves are expected to move this child, not the object that holds the animator, so it is
  // parented before the controller is set.
  leaf.SetParent(&door.GetTransform(), false);
  auto& animator = door.AddComponent<Animator>();
  animator.SetController(AnimationAssets::Controller("Door"));
  animator.SetBool("open", true);
  Frames(31);  // the first frame takes the transition; 30 more are half the swing
  EXPECT_NEAR(leaf.LocalEulerAngles().y, 45.f, 0.5f);
  // 90 frames of swing are 1.5 s, well past the end of a clip that was half done after 30.
  Frames(60);
  EXPECT_NEAR(leaf.LocalEulerAngles().y, 90.f, 1e-3f) << "a clip that does not loop holds its last pose";
}

TEST_F(AnimatorTest, FlawedFileKeepsWhatIsSound) {
  testing::LogCapture log;
  AnimationAssets::SetContentFolder(kFixtures);
  // Loading drops the flawed entries, logs them and keeps the rest, so the result is a machine
  // that can still be used rather than null.
  auto machine = AnimationAssets::Controller("Flawed");
  ASSERT_NE(machine, nullptr);
  ASSERT_EQ(machine->parameters.size(), 1u) << "the parameter of no known type is left out";
  ASSERT_EQ(machine->layers.size(), 1u);
  const AnimatorLayer& layer = machine->layers[0];
  EXPECT_EQ(layer.states.size(), 2u) << "the second state named Run is left out";
  // The entry is an index into the layer's states, here the first.
  EXPECT_EQ(layer.entry, 0);
  EXPECT_EQ(layer.states[0].transitions.size(), 1u);
  EXPECT_GE(log.Count("Flawed.json"), 8);
  EXPECT_EQ(log.Count("unknown key 'lenght'"), 1);

  // What is left must also run: the one transition that was kept takes the machine to Run.
  animator_.SetController(machine);
  animator_.SetBool("go", true);
  Frames(1);
  EXPECT_EQ(State(), "Run");
}

TEST_F(AnimatorTest, UnreadableFilesLeaveAnAnimatorThatDoesNothing) {
  testing::LogCapture log;
  AnimationAssets::SetContentFolder(kFixtures);
  // One name has no file that can be read and the other has a file that is not valid JSON. Both
  // must end the same way, without a controller.
  for (const char* name : {"Missing", "Broken"}) {
    GameObject& object = GameObject::Create(name);
    // Kept inactive until the controller's name is set, since activation is what loads it.
    object.SetActive(false);
    auto& animator = object.AddComponent<Animator>();
    animator.controller = name;
    object.SetActive(true);
    EXPECT_FALSE(animator.HasController());
    // With no controller, setting a parameter or playing a state does nothing, and the state info
    // comes back with an empty name.
    animator.SetBool("open", true);
    animator.Play("Open");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).name.empty());
  }
  Frames(2);
  // Asking for the same name again returns null without a second report, because the failed load
  // is remembered.
  EXPECT_EQ(AnimationAssets::Controller("Missing"), nullptr);
  EXPECT_EQ(log.Count("animators/Missing.json: cannot be read"), 1) << "a missing file is looked for once";
  EXPECT_EQ(log.Count("Broken.json: not valid JSON"), 1);
}

TEST_F(AnimatorTest, SceneFileAuthorsAnimatorsAndAnimations) {
  // The registry is shared by the whole process. The static initialiser registers the components
  // once, even if the test is run again in the same process.
  [[maybe_unused]] static const bool registered = [] {
    RegisterAnimComponents(ComponentRegistry::Instance());
    return true;
  }();
  // The content folder and the scene source are both set before loading, because the scene's
  // animator finds its controller by name in that folder.
  AnimationAssets::SetContentFolder(kFixtures);
  SceneManager::SetSource(std::make_unique<SceneFile>(kFixtures));
  ASSERT_TRUE(Rt().Scenes().LoadNow("AnimatedDoor"));
  GameObject* door = GameObject::Find("Door");
  ASSERT_NE(door, nullptr);
  auto* animator = door->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_FLOAT_EQ(animator->speed, 2.f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
  animator->SetBool("open", true);
  // Doubled speed turns 15 frames into half a second of clip, the same 45 degrees that the swing
  // test above reaches in 30 frames.
  Frames(16);  // at double speed, 15 frames after the transition are half the swing
  EXPECT_NEAR(door->GetTransform().Find("Leaf")->LocalEulerAngles().y, 45.f, 0.5f);

  // The door is copied while it is running. The copy must carry the controller's name and also
  // have the controller itself ready to use.
  GameObject& copy = Instantiate(*door);
  auto* copied = copy.GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->controller, "Door");
  EXPECT_TRUE(copied->HasController());
}

}  // namespace
}  // namespace engine

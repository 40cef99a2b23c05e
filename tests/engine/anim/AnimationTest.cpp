/*
 * Steps an Animation component through engine frames and checks which clip plays, where its time
 * stands and which events fire. The fixture gives each test one object with a looping clip,
 * "spin", and a clip that ends, "open"; tests needing more add their own clips or load a clip set
 * from the fixtures folder. Frames run at 60 to the second, which is what turns frame counts into
 * clip times. The curve tests at the end need no engine and evaluate AnimationCurve directly.
 */
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

const std::filesystem::path kFixtures = HORROR_ANIM_FIXTURES;

// Counts deliveries of one event. Awake binds the method under the name "Landed", which has to
// match the functionName of the clip's event.
class Counter : public Component {
 public:
  int landed = 0;
  void Awake() override { AnimationEventReceiver::On(GetGameObject()).Add<&Counter::Landed>("Landed", this); }
  void Landed() { ++landed; }
};

AnimationClip Clip(std::string name, float length, bool loop) {
  AnimationClip clip;
  clip.name = std::move(name);
  clip.length = length;
  clip.loop = loop;
  return clip;
}

class AnimationTest : public testing::EngineTest {
 protected:
  // The order of these two members matters: members are initialised in the order declared, and
  // animation_ is added to object_.
  GameObject& object_ = GameObject::Create("Prop");
  Animation& animation_ = object_.AddComponent<Animation>();

  AnimationTest() {
    animation_.AddClip(Clip("spin", 1.f, true));
    animation_.AddClip(Clip("open", 0.5f, false));
  }
};

TEST_F(AnimationTest, ClipThatDoesNotLoopStopsAtItsEnd) {
  EXPECT_TRUE(animation_.Play("open"));
  EXPECT_TRUE(animation_.IsPlaying("open"));
  Frames(27);  // 0.45 s
  EXPECT_TRUE(animation_.IsPlaying());
  // 33 frames are 0.55 s, just past the 0.5 s length.
  Frames(6);
  EXPECT_FALSE(animation_.IsPlaying("open"));
  EXPECT_FALSE(animation_.IsPlaying());
  EXPECT_FLOAT_EQ(*animation_.GetTime("open"), 0.f) << "an ended clip is rewound";
}

TEST_F(AnimationTest, LoopingClipPlaysOnUntilStopped) {
  animation_.Play("spin");
  Seconds(3.5);
  EXPECT_TRUE(animation_.IsPlaying("spin"));
  // The reported time of a looping clip is not wrapped to its length: after 3.5 passes of a 1 s
  // clip it reads 3.5.
  EXPECT_NEAR(*animation_.GetTime("spin"), 3.5f, 1e-3f);
  animation_.Stop();
  EXPECT_FALSE(animation_.IsPlaying());
  EXPECT_FLOAT_EQ(*animation_.GetTime("spin"), 0.f);
}

TEST_F(AnimationTest, PlayingAnotherClipStopsTheFirstButReplayingKeepsItsPlace) {
  animation_.Play("spin");
  Frames(30);
  animation_.Play("spin");
  EXPECT_NEAR(*animation_.GetTime("spin"), 0.5f, 1e-3f);
  animation_.Play("open");
  EXPECT_FALSE(animation_.IsPlaying("spin"));
  EXPECT_TRUE(animation_.IsPlaying("open"));
  EXPECT_FLOAT_EQ(*animation_.GetTime("spin"), 0.f);
}

TEST_F(AnimationTest, UnknownClipIsReportedOnce) {
  // Play, SetTime and GetTime are all given the unknown name, yet the log must hold a single
  // report.
  testing::LogCapture log;
  EXPECT_FALSE(animation_.Play("Sampler_tank"));
  EXPECT_FALSE(animation_.Play("Sampler_tank"));
  animation_.SetTime("Sampler_tank", 2.f);
  EXPECT_FALSE(animation_.IsPlaying());
  EXPECT_FALSE(animation_.GetTime("Sampler_tank").has_value());
  EXPECT_EQ(log.Count("no clip 'Sampler_tank'"), 1);
}

TEST_F(AnimationTest, StartingPartWayFiresOnlyTheEventsAhead) {
  AnimationClip clip = Clip("swing", 1.f, false);
  for (float at : {0.25f, 0.75f}) {
    AnimationEvent& landed = clip.events.emplace_back();
    landed.functionName = "Landed";
    landed.normalizedTime = at;
  }
  animation_.AddClip(clip);
  auto& counter = object_.AddComponent<Counter>();
  animation_.Play("swing");
  // The jump to 0.5 passes the event at 0.25 without firing it, so playing on to the end meets
  // just the one at 0.75.
  animation_.SetTime("swing", 0.5f);
  Seconds(1);
  EXPECT_EQ(counter.landed, 1);
}

TEST_F(AnimationTest, ClipSetFileGivesClipsCurvesAndEvents) {
  AnimationAssets::SetContentFolder(kFixtures);
  GameObject& balloon = GameObject::Create("Balloon");
  // The object stays inactive while its fields are filled in, because activating it is what loads
  // the clip set and starts the default clip.
  balloon.SetActive(false);
  auto& animation = balloon.AddComponent<Animation>();
  auto& counter = balloon.AddComponent<Counter>();
  animation.clipSet = "Props";
  animation.clip = "Float";
  balloon.SetActive(true);
  EXPECT_EQ(animation.ClipCount(), 2);
  ASSERT_NE(animation.GetClip("Sampler_tank"), nullptr);
  EXPECT_FLOAT_EQ(animation.GetClip("Sampler_tank")->length, 7.f);
  EXPECT_TRUE(animation.IsPlaying("Float")) << "the default clip plays when enabled";
  Seconds(1);
  EXPECT_NEAR(balloon.GetTransform().LocalPosition().y, 2.f, 0.05f);
  // Three seconds in all take the clip past its end, where the last pose, y = 4, has to be met
  // exactly.
  Seconds(2);
  EXPECT_EQ(balloon.GetTransform().LocalPosition(), (Vector3{0.f, 4.f, 0.f}));
  EXPECT_EQ(counter.landed, 1) << "an event at the very end of a clip fires as it stops";
}

TEST(AnimationCurveTest, EaseInOutStartsAndStopsGently) {
  const AnimationCurve curve = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.f), 0.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 1.f);
  EXPECT_LT(curve.Evaluate(0.1f), 0.1f) << "slower than linear at the start";
  EXPECT_GT(curve.Evaluate(0.9f), 0.9f);
  // Times outside the keys take the value of the nearest end.
  EXPECT_FLOAT_EQ(curve.Evaluate(-1.f), 0.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.f), 1.f);
  float last = 0.f;
  for (int i = 1; i <= 20; ++i) {
    const float v = curve.Evaluate(static_cast<float>(i) / 20.f);
    EXPECT_GE(v, last);
    last = v;
  }
}

TEST(AnimationCurveTest, KeysAddedInAnyOrderAreKeptInTimeOrder) {
  // The line from (0, 0) to (2, 4) gives 1 at time 0.5. The keys added next fall in the middle and
  // before the start, so simply appending them would leave the list out of order.
  AnimationCurve curve = AnimationCurve::Linear(0.f, 0.f, 2.f, 4.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.f);
  curve.AddKey({1.f, 10.f, 0.f, 0.f});
  curve.AddKey({-1.f, -5.f, 0.f, 0.f});
  ASSERT_EQ(curve.Keys().size(), 4u);
  EXPECT_FLOAT_EQ(curve.Keys().front().time, -1.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 10.f);
  // A curve with no keys evaluates to 0.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.f), 0.f);
}

}  // namespace
}  // namespace engine

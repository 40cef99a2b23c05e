/*
 * Places a monster at a chosen distance from a fixed player, lets simulated time run and reads
 * back which audio groups played and when. MakeKrasue builds and switches on the monster, Wake
 * posts the message that rouses it, and PlaysOf supplies the play times that the checks count or
 * turn into gaps. Settings that decide the voice, such as the chosen enemy and the recording, are
 * made before the monster is built. Distance, floor and view mode are then varied one at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectionTest.h"
#include "engine/audio/AudioSource.h"
#include "game/common/GameSession.h"
#include "engine/ui/Text.h"
#include "game/common/Messenger.h"
#include "game/match/Blink.h"
#include "game/monsters/EnemyCustomSounds.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/EnemyParent.h"
#include "game/monsters/EnemySounds.h"
#include "game/monsters/FloorManager.h"
#include "game/monsters/PersistentCustomKrasueAudio.h"

namespace selection_test {
namespace {

// The tests use the same height, y = 1, for monsters on the player's floor, so their x is the
// distance in metres: {5, 1, 0} is 5 m away.
constexpr engine::Vector3 kPlayerAt{0, 1, 0};

class EnemySoundsTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    MakePlayer(kPlayerAt);
  }

  // The Krasue's object at `at`, with its voice, its audio source and, off, the recorded voice.
  EnemySounds& MakeKrasue(engine::Vector3 at) {
    // Built switched off and activated last, so code that runs on activation finds enemyT and
    // enemyCustomSounds already assigned.
    auto& monster = MakeInactive("Enemy_Krasue");
    monster.GetTransform().SetPosition(at);
    auto& source = monster.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    auto& sounds = monster.AddComponent<EnemySounds>();
    sounds.enemyT = &monster.GetTransform();
    auto& custom = monster.AddComponent<EnemyCustomSounds>();
    custom.SetEnabled(false);
    sounds.enemyCustomSounds = &custom;
    monster.SetActive(true);
    // FloorManager measures the Krasue through this pointer, so the floor and closeness decisions
    // depend on it.
    FloorManager::Instance()->krasueT = &monster.GetTransform();
    return sounds;
  }
  static void Wake() { Messenger::Post(Messages::MONSTER_ACTIVATED); }

  // Seconds between successive plays.
  static std::vector<double> Gaps(const std::vector<double>& at) {
    std::vector<double> gaps;
    // Starts at 1, so an empty list or a single play gives no gaps. Plays at 0, 6.2 and 12.4 s
    // give {6.2, 6.2}.
    for (size_t i = 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
    return gaps;
  }
};

TEST_F(EnemySoundsTest, TheObjectNameChoosesTheVoiceAndUnknownNamesKeepTheScenes) {
  struct Case {
    const char* name;
    std::string group;
    float interval;
  };
  // Group and interval are chosen separately: Enemy_skeleton, Doctor and Enemy_C7 share the
  // Charlie group but speak every 4.2 s, not every 12 s. The last case is the unknown name.
  for (const Case& c : {Case{"Enemy_Krasue", "mmm", 6.2f}, Case{"Enemy_Charlie", "Charlie", 12.f},
                        Case{"Enemy_Dog", "Dog", 4.2f}, Case{"Enemy_skeleton", "Charlie", 4.2f},
                        Case{"Enemy_Witch", "Witch", 4.2f}, Case{"Doctor", "Charlie", 4.2f},
                        Case{"Enemy_C7", "Charlie", 4.2f}, Case{"Enemy_Pumpkin", "pumpkin", 9.f}}) {
    auto& monster = MakeInactive(c.name);
    auto& sounds = monster.AddComponent<EnemySounds>();
    // No known name expects "pumpkin" or 9, so a value that was overwritten can be told from one
    // left alone.
    sounds.soundVariationName = "pumpkin";
    sounds.interval = 9.f;
    monster.SetActive(true);
    EXPECT_EQ(sounds.soundVariationName, c.group) << c.name;
    EXPECT_FLOAT_EQ(sounds.interval, c.interval) << c.name;
  }
}

TEST_F(EnemySoundsTest, AnAwakeMonsterSpeaksOnceEachIntervalAndAFarOneNeverMakesThePlayerBreathe) {
  MakeKrasue({30, 1, 0});
  // Longer than the 6.2 s interval, so the silence comes from sleep and not from a line that is
  // not yet due.
  Seconds(8);
  EXPECT_TRUE(PlaysOf("mmm").empty()) << "asleep";
  Wake();
  Seconds(13);
  const auto lines = PlaysOf("mmm");
  ASSERT_EQ(lines.size(), 3u);  // at once (8 s passed), then twice 6.2 s apart
  for (double gap : Gaps(lines)) EXPECT_NEAR(gap, 6.2, 0.05);
  EXPECT_TRUE(PlaysOf("breathe").empty());
}

TEST_F(EnemySoundsTest, AClosePlayerBreathesAtMostEveryTwoSeconds) {
  MakeKrasue({5, 1, 0});
  Wake();
  // Three breaths 2 s apart span 4 s, and a fourth would follow 6 s after the first. Exactly three
  // in 7 s therefore means the first comes more than about 1 s after waking.
  Seconds(7);
  const auto breaths = PlaysOf("breathe");
  ASSERT_EQ(breaths.size(), 3u);
  for (double gap : Gaps(breaths)) EXPECT_NEAR(gap, 2.0, 0.05);
}

TEST_F(EnemySoundsTest, TheChaseWarningBlinksTwiceAsFastWhileTheMonsterIsClose) {
  auto& warning = MakeInactive("RunWarning");
  auto& blink = warning.AddComponent<Blink>();
  blink.run = &warning.AddComponent<engine::Text>();
  warning.SetActive(true);
  EnemySounds& sounds = MakeKrasue({5, 1, 0});
  Seconds(1);
  EXPECT_FLOAT_EQ(blink.blinkingInterval, 0.5f) << "asleep, the monster sets nothing";
  Wake();
  // One frame is enough for the new interval in both directions, so the warning follows the
  // distance without waiting for a timer.
  Frames(1);
  EXPECT_FLOAT_EQ(blink.blinkingInterval, 0.25f);
  sounds.enemyT->SetPosition({30, 1, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(blink.blinkingInterval, 0.5f);
}

TEST_F(EnemySoundsTest, AMonsterOnAnotherFloorIsSilentEvenRightOverhead) {
  MakeKrasue({0, 5, 0});  // 4 m above the player: close, but upstairs
  Wake();
  // Covers two intervals of 6.2 s, so a line would have come due. At 4 m the monster is also
  // nearer than the 5 m at which the player breathes elsewhere.
  Seconds(15);
  EXPECT_TRUE(PlaysOf("mmm").empty());
  EXPECT_TRUE(PlaysOf("breathe").empty());
}

TEST_F(EnemySoundsTest, TheMonsterViewMakesTheMonsterHeardFromAnywhere) {
  EnemySounds& sounds = MakeKrasue({30, 1, 0});
  auto* source = sounds.GetGameObject().GetComponent<engine::AudioSource>();
  Frames(1);
  Messenger::Post(Messages::GHOST_VISION, true);
  Frames(1);
  EXPECT_FLOAT_EQ(source->maxDistance, 500.f) << "asleep: unchanged";
  EXPECT_TRUE(PlaysOf("mmm").empty());

  Wake();
  // Posted again because the first post, sent while the monster slept, had no effect.
  Messenger::Post(Messages::GHOST_VISION, true);
  Frames(1);
  EXPECT_FLOAT_EQ(source->maxDistance, 1000.f);
  // The line starts within a frame of the view, long before the 6.2 s interval has run.
  EXPECT_EQ(PlaysOf("mmm").size(), 1u);
  Messenger::Post(Messages::GHOST_VISION, false);
  Frames(1);
  // Leaving the view sets 17 and does not bring back the 500 the source had before; the line that
  // was playing is cut off as well.
  EXPECT_FLOAT_EQ(source->maxDistance, 17.f);
  EXPECT_FALSE(engine::Audio::Groups().IsPlaying("mmm"));
}

TEST_F(EnemySoundsTest, TheRecordedVoiceSpeaksForTheCustomMonsterInsteadOfItsOwn) {
  // The choice of enemy and the recording must be in place before MakeKrasue, because the monster
  // picks its voice as it starts.
  GameSession::enemy = Enemy::Custom;
  engine::GameObject::Create("Holder").AddComponent<PersistentCustomKrasueAudio>().SetCustomKrasueSound(
      Clip("recorded"));
  EnemySounds& sounds = MakeKrasue({5, 1, 0});
  auto& sight = engine::GameObject::Create("Sight");
  sight.GetTransform().SetParent(&sounds.GetTransform(), false);
  sounds.GetGameObject().AddComponent<EnemyParent>().raycastOrigin = &sight.GetTransform();
  Frames(2);
  EXPECT_FALSE(sounds.Enabled());
  ASSERT_TRUE(sounds.enemyCustomSounds->Enabled());
  const auto* group = engine::Audio::Groups().FindGroup("CustomKrasue");
  ASSERT_EQ(group->variations.size(), 1u);
  EXPECT_EQ(group->variations[0].name, "customSound");

  Wake();
  // This message makes the ordinary voice speak at once in the test above, so an empty "mmm" list
  // shows that the disabled EnemySounds ignores it.
  Messenger::Post(Messages::GHOST_VISION, true);
  Seconds(7);
  EXPECT_EQ(PlaysOf("recorded").size(), 2u);  // every 3.3 s
  EXPECT_TRUE(PlaysOf("mmm").empty());
}

TEST_F(EnemySoundsTest, WithoutARecordingTheCustomMonsterKeepsTheKrasueVoice) {
  GameSession::enemy = Enemy::Custom;
  EnemySounds& sounds = MakeKrasue({30, 1, 0});
  Frames(1);
  EXPECT_TRUE(sounds.Enabled());
  EXPECT_FALSE(sounds.enemyCustomSounds->Enabled());
  Wake();
  Seconds(7);
  // The first line falls one interval after the start, at about 6.2 s. A line at waking would have
  // made two.
  EXPECT_EQ(PlaysOf("mmm").size(), 1u);
}

}  // namespace
}  // namespace selection_test

// The chase warning: the "run" label blinks every half second while monsters chase the player
// and hides when the last one stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/common/Messenger.h"
#include "game/match/Blink.h"
#include "tests/game/common/CommonTest.h"
#include "tests/support/LogCapture.h"

namespace match_test {
namespace {

class BlinkTest : public common_test::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    // A scene with no content of its own, loaded before each case of the two-monster test.
    engine::SceneManager::RegisterCodeScene("Empty", [](engine::Scene&) {});
  }
  void MakeBlink() {
    label_ = &engine::GameObject::Create("Run").AddComponent<engine::Text>();
    label_->SetEnabled(false);
    engine::GameObject& go = engine::GameObject::Create("Blink");
    // The object stays inactive until `run` is set, so Blink does not come alive without its
    // label.
    go.SetActive(false);
    blink_ = &go.AddComponent<Blink>();
    blink_->run = label_;
    go.SetActive(true);
  }
  static void Chase(bool chasing) { Messenger::Post(Messages::CHASE, chasing); }
  // The game times at which the label changed during `seconds`.
  std::vector<double> Toggles(double seconds) {
    // Steps one frame at a time and compares the label with its previous state, so a recorded time
    // is that of the frame in which the change was seen. A change made before the call does not
    // count.
    std::vector<double> times;
    bool shown = label_->Enabled();
    const double end = engine::Time::Now() + seconds;
    // The small margin keeps rounding in the summed time from adding one more frame.
    while (engine::Time::Now() < end - 1e-9) {
      Frames(1);
      if (label_->Enabled() != shown) times.push_back(engine::Time::Now());
      shown = label_->Enabled();
    }
    return times;
  }

  engine::Text* label_ = nullptr;
  Blink* blink_ = nullptr;
};

TEST_F(BlinkTest, TheLabelBlinksEveryHalfSecondWhileAMonsterChases) {
  MakeBlink();
  // Switched on by hand first, so the next check shows that Blink hides the label and not merely
  // that it began hidden.
  label_->SetEnabled(true);
  Frames(1);
  EXPECT_FALSE(label_->Enabled()) << "hidden with no chase";
  EXPECT_TRUE(Toggles(1.0).empty());

  Chase(true);
  // With changes near 0, 0.5, 1.0, 1.5, 2.0 and 2.5 seconds about six fit in; five are demanded,
  // since each may slip by a frame.
  const std::vector<double> toggles = Toggles(2.6);
  ASSERT_GE(toggles.size(), 5u);
  EXPECT_LE(toggles.front(), engine::Time::Now() - 2.6 + kStep + 1e-6) << "shown as the chase begins";
  // A change can only happen on a frame, so a gap may exceed half a second by up to one step but
  // never fall short of it.
  for (size_t i = 1; i < toggles.size(); ++i) {
    EXPECT_GE(toggles[i] - toggles[i - 1], 0.5 - 1e-6) << "toggle " << i;
    EXPECT_LE(toggles[i] - toggles[i - 1], 0.5 + kStep + 1e-6) << "toggle " << i;
  }

  Chase(false);
  Frames(1);
  EXPECT_FALSE(label_->Enabled());
  EXPECT_TRUE(Toggles(1.0).empty());
}

TEST_F(BlinkTest, WithTwoMonstersItBlinksUntilTheLastChaserStops) {
  struct Case {
    Enemy enemy;
    std::vector<bool> chases;
    bool blinking;
  };
  // With Double, starts and stops are counted: two starts and one stop leave one chaser. The count
  // must not drop below zero, or the early stop would upset the next chase. With Krasue one stop
  // ends the chase however many starts came before it.
  const Case cases[] = {
      {Enemy::Double, {true, true, false}, true},
      {Enemy::Double, {true, true, false, false}, false},
      // A revive stops a chase that never began; the next chase still ends with its stop.
      {Enemy::Double, {false, true, false}, false},
      {Enemy::Krasue, {true, true, false}, false},
      {Enemy::Charlie, {true}, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Rt().Scenes().LoadNow("Empty"));
    GameSession::enemy = c.enemy;
    MakeBlink();
    for (bool chasing : c.chases) Chase(chasing);
    // 1.2 seconds is more than two blink intervals, so a blinking label has to change within it.
    EXPECT_EQ(!Toggles(1.2).empty(), c.blinking) << EnumName(c.enemy) << " after " << c.chases.size() << " posts";
  }
}

TEST_F(BlinkTest, AMissingLabelIsReported) {
  engine::testing::LogCapture logs;
  engine::GameObject::Create("Blink").AddComponent<Blink>();
  Chase(true);
  // Sixty frames with the chase on would show a report repeated on each frame; one is expected.
  Frames(60);
  EXPECT_EQ(logs.Count("no 'run' label"), 1);
}

}  // namespace
}  // namespace match_test

/*
 * Checks that a posted COUNTDOWN message drives a label and ends in one COUNTDOWN_FINISHED post.
 * The fixture puts a Text and a Countdown on the same object; a test posts a number of seconds,
 * steps time forward, then reads the label and counts the finish posts. Ends are checked 0.1 s
 * before and 0.1 s after they are due, so no assertion depends on the exact frame of the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/abilities/Countdown.h"
#include "game/abilities/CountdownText.h"
#include "game/common/Messenger.h"
#include "tests/game/match/MatchTest.h"

namespace {

using match_test::MatchTest;

TEST(CountdownTextTest, MinutesOnlyFromAMinuteUp) {
  struct Case {
    int seconds;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{0, "0:00"},
                                         {6, "0:06"},
                                         {9, "0:09"},
                                         {10, "0:10"},
                                         {58, "0:58"},
                                         {59, "0:59"},
                                         {60, "1:00"},
                                         {74, "1:14"},
                                         {149, "2:29"},
                                         {-3, "0:00"}})
    EXPECT_EQ(CountdownText(c.seconds), c.text) << c.seconds;
}

class CountdownTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    LoadLevel();
    engine::GameObject& object = engine::GameObject::Create("PotionCountdown");
    label_ = &object.AddComponent<engine::Text>();
    object.AddComponent<Countdown>();
    Frames(1);
  }
  std::string Label() const { return label_->GetText(); }
  size_t Finished() const { return Count(Posts(), "COUNTDOWN_FINISHED"); }

  engine::Text* label_ = nullptr;
};

TEST_F(CountdownTest, CountsEachSecondDownAndFinishesOnTime) {
  struct Case {
    int seconds;
    std::vector<std::string> labels;  // at once, then one a second
  };
  for (const Case& c : std::vector<Case>{{3, {"0:02", "0:01", "0:00"}},
                                         {12, {"0:11", "0:10", "0:09"}},
                                         {75, {"1:14", "1:13"}},
                                         {150, {"2:29", "2:28"}}}) {
    const size_t before = Finished();
    Messenger::Post(Messages::COUNTDOWN, c.seconds);
    for (size_t i = 0; i < c.labels.size(); ++i) {
      if (i > 0) Seconds(1.0);
      EXPECT_EQ(Label(), c.labels[i]) << c.seconds;
    }
    // The label loop has used one second less than its number of labels. For 12 s with three
    // labels that is 2 s, so 9.9 s more reaches 11.9 and the 0.2 below steps past the end.
    Seconds(c.seconds - static_cast<double>(c.labels.size() - 1) - 0.1);
    EXPECT_EQ(Finished(), before) << c.seconds << " s finished early";
    Seconds(0.2);
    EXPECT_EQ(Finished(), before + 1) << c.seconds;
    EXPECT_EQ(Label(), "");
  }
}

// Both counts would end 5 s after the first post (the new one at 2 + 3), so an old count left
// running would show as a second finish at 5.1 s.
TEST_F(CountdownTest, ANewCountReplacesTheRunningOne) {
  Messenger::Post(Messages::COUNTDOWN, 5);
  Seconds(2.0);
  Messenger::Post(Messages::COUNTDOWN, 3);
  EXPECT_EQ(Label(), "0:02");
  Seconds(2.9);
  EXPECT_EQ(Finished(), 0u);
  Seconds(0.2);
  EXPECT_EQ(Finished(), 1u) << "only the new count finishes";
  Seconds(3.0);
  EXPECT_EQ(Finished(), 1u);
}

TEST_F(CountdownTest, ZeroStopsWithoutFinishingAndANegativeCountFinishesAtOnce) {
  Messenger::Post(Messages::COUNTDOWN, 4);
  Seconds(1.0);
  Messenger::Post(Messages::COUNTDOWN, 0);
  EXPECT_EQ(Label(), "");
  // Runs past the 4 s at which the stopped count would have ended.
  Seconds(5.0);
  EXPECT_EQ(Finished(), 0u);

  // No time is stepped after this post, so the finish has to come from within the handling of the
  // message.
  Messenger::Post(Messages::COUNTDOWN, -2);
  EXPECT_EQ(Finished(), 1u);
  EXPECT_EQ(Label(), "");
}

}  // namespace

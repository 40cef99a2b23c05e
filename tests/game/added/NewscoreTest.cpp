// The best-time panel of the results: one slot per map and difficulty, a new best recorded a
// second after the panel opens and only when it is strictly better, and a bad save file that
// costs no recorded time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/added/AllLevel.h"
#include "game/added/Newscore.h"
#include "game/common/GameSession.h"
#include "game/frontend/PostGameAd.h"
#include "tests/game/added/AddedTest.h"

namespace added_test {
namespace {

// A label still showing this text means the panel found no best time to show, because OpenPanel
// writes it before the panel's first frame.
constexpr const char* kSceneBest = "--:--";  // the best label's text in the scene

class NewscoreTest : public AddedTest {
 protected:
  // The pointers refer to objects of the scene OpenPanel just loaded. The next LoadNow replaces
  // that scene, so a Panel must not be kept across two openings.
  struct Panel {
    Newscore* panel = nullptr;
    engine::Text* time = nullptr;
    engine::Text* best = nullptr;
  };

  // The match that just ended, as the level left it in the statics.
  static void Played(Level level, Difficulty difficulty, float seconds) {
    // A map without a number leaves `lvlvl` as it was, as the level itself does. Played(OpenW,
    // ...) on a fresh state therefore leaves no map to record under.
    if (auto number = AllLevel::MapNumber(level)) AllLevel::lvlvl = std::to_string(*number);
    GameSession::difficulty = difficulty;
    AllLevel::timer = seconds;
    AllLevel::time1 = AllLevel::MinutesText(seconds);
    AllLevel::time2 = AllLevel::SecondsText(seconds);
  }

  // The results scene with the panel; its first frame has run.
  Panel OpenPanel() {
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // Panel.
    EXPECT_TRUE(Rt().Scenes().LoadNow("Win"));
    Panel p;
    p.time = &engine::GameObject::Create("Time").AddComponent<engine::Text>();
    p.best = &engine::GameObject::Create("Best").AddComponent<engine::Text>();
    p.best->SetText(kSceneBest);
    p.panel = &engine::GameObject::Create("BestTimes").AddComponent<Newscore>();
    // The labels are linked before the first frame, so the panel already has them when it starts.
    p.panel->scorenumper = p.time;
    p.panel->bestscorenumber = p.best;
    Frames(1);
    return p;
  }

  static std::vector<float> Saved() { return engine::SaveFiles::Load<float>(Newscore::kSaveFile, {}); }
  // The saved table with `slot` at `seconds` and every other slot empty.
  static std::vector<float> OnlySlot(int slot, float seconds) {
    // Parentheses matter here: they give kSlots copies of kNoTime, where braces would make a
    // two-element list.
    std::vector<float> table(Newscore::kSlots, Newscore::kNoTime);
    table[static_cast<size_t>(slot)] = seconds;
    return table;
  }
};

TEST(NewscoreSlots, EachMapHasFiveSlotsWithNormalLast) {
  struct Case {
    int map;
    Difficulty difficulty;
    int slot;
  };
  const std::vector<Case> cases = {
      {1, Difficulty::Casual, 0},   {1, Difficulty::Easy, 1},      {1, Difficulty::Hard, 2},
      {1, Difficulty::Nightmare, 3}, {1, Difficulty::Normal, 4},   {2, Difficulty::Casual, 5},
      {25, Difficulty::Casual, 120}, {25, Difficulty::Normal, 124},
  };
  // The expected slots fit (map - 1) * 5 + (difficulty number - 1): map 2 on Casual gives 1 * 5 +
  // 0 = 5, and map 25 on Normal gives 24 * 5 + 4 = 124. Saved files depend on this layout, so a
  // changed order would move recorded times to other difficulties.
  for (const Case& c : cases) EXPECT_EQ(Newscore::Slot(c.map, Newscore::DifficultyNumber(c.difficulty)), c.slot);
  // Each pair lies one step outside the valid ranges, 1 to 25 for maps and 1 to 5 for
  // difficulties, and must give no slot instead of a neighbour's.
  for (auto [map, difficulty] : std::vector<std::pair<int, int>>{{0, 1}, {26, 1}, {1, 0}, {1, 6}})
    EXPECT_EQ(Newscore::Slot(map, difficulty), std::nullopt) << map << " " << difficulty;
}

TEST_F(NewscoreTest, ANewBestIsRecordedASecondInAndOnlyWhenStrictlyBetter) {
  struct Win {
    float seconds;
    const char* shownFirst;  // the best label before the record
    const char* shownAfter;
    float stored;
  };
  // The rows share one save file and must stay in this order, since each starts from the best time
  // the row before left. In the last row 250.4 s is 4 minutes and 10.4 seconds, shown as "04:10"
  // but stored unrounded.
  const std::vector<Win> wins = {
      {300.f, kSceneBest, "05:00", 300.f},  // the first win on Mansion, Normal
      {400.f, "05:00", "05:00", 300.f},     // slower
      {300.f, "05:00", "05:00", 300.f},     // equal
      {250.4f, "05:00", "04:10", 250.4f},   // faster
  };
  for (const Win& w : wins) {
    SCOPED_TRACE(w.seconds);
    Played(Level::Mansion, Difficulty::Normal, w.seconds);
    // Each pass loads the scene anew with the label reset, so "05:00" from the second win on can
    // only come from the save file.
    Panel p = OpenPanel();
    EXPECT_EQ(p.time->GetText(), AllLevel::time1 + ":" + AllLevel::time2);
    EXPECT_EQ(p.best->GetText(), w.shownFirst);
    // 0.9 s stays short of the one-second wait and the further 0.2 s passes it, so the two checks
    // enclose the moment of recording.
    Seconds(0.9);
    EXPECT_EQ(p.best->GetText(), w.shownFirst) << "the record waits a second";
    Seconds(0.2);
    EXPECT_EQ(p.best->GetText(), w.shownAfter);
    EXPECT_EQ(Saved(), OnlySlot(4, w.stored));
  }
  // Another difficulty of the same map has a slot of its own.
  Played(Level::Mansion, Difficulty::Nightmare, 500.f);
  OpenPanel();
  Seconds(1.1);
  auto table = OnlySlot(4, 250.4f);
  // Nightmare is slot 3 and Normal slot 4. The 500 s are slower than Normal's 250.4 s and are
  // still recorded, because times are compared within one slot only.
  table[3] = 500.f;
  EXPECT_EQ(Saved(), table);
}

TEST_F(NewscoreTest, TheBestTimeShowsAsRoundedMinutesAndSeconds) {
  struct Case {
    float best;
    const char* shown;
  };
  // Seconds are rounded without a carry into the minutes: 59.7 s reads "00:60". Minutes are not
  // split into hours: 3725 s is 62 * 60 + 5.
  for (const Case& c : std::vector<Case>{{754.2f, "12:34"}, {59.7f, "00:60"}, {3725.f, "62:05"}}) {
    SCOPED_TRACE(c.best);
    EXPECT_EQ(Newscore::BestTimeText(c.best), c.shown);
    // Slot 120 is map 25 on Casual, the same map and difficulty Played sets next. The two have to
    // agree or the panel would look in an empty slot.
    ASSERT_TRUE(engine::SaveFiles::Save<float>(Newscore::kSaveFile, OnlySlot(120, c.best)));
    Played(Level::Map10, Difficulty::Casual, 4000.f);
    EXPECT_EQ(OpenPanel().best->GetText(), c.shown);
  }
}

TEST_F(NewscoreTest, ARunWithoutANumberedMapRecordsNothing) {
  Played(Level::OpenW, Difficulty::Casual, 42.f);
  Panel p = OpenPanel();
  // Waits past the one-second mark, so a missing file means that nothing was recorded and not that
  // it was too early.
  Seconds(1.2);
  EXPECT_FALSE(engine::SaveFiles::Exists(Newscore::kSaveFile));
  EXPECT_EQ(p.best->GetText(), kSceneBest);
}

TEST_F(NewscoreTest, ADamagedSaveFileIsPutAsideAndTheNewTimeStillRecorded) {
  engine::testing::LogCapture log;
  engine::testing::WriteFile(SaveFile(Newscore::kSaveFile), "\x01\x02 not a list of times");
  Played(Level::Map1, Difficulty::Hard, 90.f);
  Panel p = OpenPanel();
  EXPECT_EQ(p.best->GetText(), kSceneBest);
  Seconds(1.1);
  // Map1 is map number 16 and Hard is third within a map, so the slot is 15 * 5 + 2 = 77.
  EXPECT_EQ(Saved(), OnlySlot(77, 90.f));
  EXPECT_EQ(folder_.FilesStartingWith("savedGameT.gd.damaged").size(), 1u) << "the old file is kept aside";
  EXPECT_GE(log.Count("savedGameT.gd"), 1);
}

TEST_F(NewscoreTest, SlotsThatHoldNoTimeAreMendedAndTheRestKept) {
  struct Case {
    const char* name;
    std::vector<float> file;
    const char* said;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Puts a real time in slot 0 of each table, over whatever stood there, so the 0 that opens the
  // first list is not among the slots reported.
  auto withMansionCasual = [](std::vector<float> table) {
    table[0] = 100.f;
    return table;
  };
  const std::vector<Case> cases = {
      {"no time in four slots", withMansionCasual({0.f, -3.f, nan, 70.f, 90000.f, 0.f, 0.f}), "4 slots that are no time"},
      {"a longer table", withMansionCasual(std::vector<float>(130, Newscore::kNoTime)), "holds 130 times"},
      {"a shorter table", withMansionCasual(std::vector<float>(10, Newscore::kNoTime)), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::LogCapture log;
    ASSERT_TRUE(engine::SaveFiles::Save<float>(Newscore::kSaveFile, c.file));
    // Easy on the Mansion is slot 1, which holds -3 in the first table. The new time must go in
    // there without being compared with that value.
    Played(Level::Mansion, Difficulty::Easy, 80.f);
    OpenPanel();
    Seconds(1.1);
    const auto saved = Saved();
    // Stops the test on a wrong size, because the lines below index into the table.
    ASSERT_EQ(saved.size(), static_cast<size_t>(Newscore::kSlots));
    EXPECT_EQ(saved[0], 100.f) << "a recorded time is never lost";
    EXPECT_EQ(saved[1], 80.f) << "a slot that held no time takes the new one";
    // 70 is allowed because the first table holds that valid time in slot 3, and mending must not
    // clear it.
    for (size_t i = 2; i < saved.size(); ++i) EXPECT_TRUE(saved[i] == Newscore::kNoTime || saved[i] == 70.f) << i;
    if (*c.said) EXPECT_EQ(log.Count(c.said), 1);
  }
}

TEST_F(NewscoreTest, AWrongTableInTheSceneIsMendedToOneSlotAMapAndDifficulty) {
  engine::testing::LogCapture log;
  Played(Level::Map10, Difficulty::Normal, 61.f);
  // The scene is built by hand because `days` has to be set before the first frame, which
  // OpenPanel would already have run. No labels are linked, so the panel must also work without
  // them.
  EXPECT_TRUE(Rt().Scenes().LoadNow("Win"));
  auto& panel = engine::GameObject::Create("BestTimes").AddComponent<Newscore>();
  panel.days = {1.f, 2.f};
  Seconds(1.1);
  // The two times the scene held stay in slots 0 and 1. The new one lands in 124, the last slot,
  // which exists only once the table has grown to full length.
  EXPECT_EQ(Saved(), [] {
    auto table = OnlySlot(124, 61.f);
    table[0] = 1.f;
    table[1] = 2.f;
    return table;
  }());
  EXPECT_EQ(log.Count("holds 2 times"), 1);
}

TEST_F(NewscoreTest, ShowsThePictureOfTheChosenMapAndMarksTheFirstRun) {
  Played(Level::Mansion, Difficulty::Casual, 30.f);
  // Pictures are counted from one: 2 selects `back[1]`, the object named Map2.
  PostGameAd::lvl2 = 2;
  EXPECT_TRUE(Rt().Scenes().LoadNow("Win"));
  std::vector<engine::GameObject*> pictures;
  auto& panel = engine::GameObject::Create("BestTimes").AddComponent<Newscore>();
  for (const char* name : {"Map1", "Map2", "Map3"}) {
    pictures.push_back(&engine::GameObject::Create(name));
    pictures.back()->SetActive(false);
    panel.back.push_back(pictures.back());
  }
  Frames(1);
  EXPECT_FALSE(pictures[0]->ActiveSelf());
  EXPECT_TRUE(pictures[1]->ActiveSelf());
  EXPECT_FALSE(pictures[2]->ActiveSelf());
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("firstTime", -1), 0);

  PostGameAd::lvl2 = 9;  // beyond the pictures the scene has: none is shown, nothing fails
  // This panel is given no pictures at all, so its `back` is empty when the number is looked up.
  OpenPanel();
  Frames(2);
}

}  // namespace
}  // namespace added_test

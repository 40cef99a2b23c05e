/*
 * Plays matches up to the win screen and checks what the screen pays, stores, shows and starts
 * next. A test sets up the session with StartMatch, adjusts bags, time or multiplier, then calls
 * OpenWin, which hands back the screen's parts. Coins, best results and the last win's day live in
 * stored preferences and carry over from one match to the next within a test, so the order of the
 * matches matters. Most tests mark the hospital as unlocked first, because the first win ever
 * shows its own panel and withholds the coin doubling.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/services/Advertising.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "game/localization/ScriptLocalization.h"
#include "game/match/ScoreDetails.h"
#include "tests/game/match/ResultsTest.h"

namespace match_test {
namespace {

// Adds nothing to its base; it only gathers the tests under a name of their own.
class ScoreTest : public ResultsTest {};

TEST_F(ScoreTest, TheCoinsOfAWin) {
  // One win and the coins it should pay. The session is filled from these fields, except
  // firstWinToday, which chooses the stored day of the last win.
  struct Case {
    const char* name;
    Enemy enemy;
    Mode mode;
    Difficulty difficulty;
    int bags;
    int halloweenMultiplier;
    bool firstWinToday;
    int coins;
  };
  // A standard win pays a coin a bag and the day's first win doubles it: 20 becomes 40. Halloween
  // multiplies first: 12 bags times 3 is 36, doubled 72. Endless halves and rounds down before
  // doubling, so 7 bags give 3 and then 6, not 7, and a single bag gives 0 even when doubled. The
  // Sandbox rows differ: 30 bags on Hard pay 15 although it is the day's first win, and 3 bags in
  // endless pay all 3.
  const Case cases[] = {
      {"day's first win", Enemy::Krasue, Mode::STANDARD, Difficulty::Normal, 20, 1, true, 40},
      {"later win", Enemy::Krasue, Mode::STANDARD, Difficulty::Normal, 20, 1, false, 20},
      {"Halloween", Enemy::Charlie, Mode::HALLOWEEN, Difficulty::Easy, 12, 3, false, 36},
      {"Halloween, first", Enemy::Charlie, Mode::HALLOWEEN, Difficulty::Easy, 12, 3, true, 72},
      {"endless, 7 bags", Enemy::Krasue, Mode::ENDLESS, Difficulty::Hard, 7, 1, false, 3},
      {"endless, first", Enemy::Krasue, Mode::ENDLESS, Difficulty::Hard, 7, 1, true, 6},
      {"endless, 1 bag", Enemy::Krasue, Mode::ENDLESS, Difficulty::Hard, 1, 1, true, 0},
      {"Sandbox on Hard", Enemy::Sandbox, Mode::STANDARD, Difficulty::Hard, 30, 1, true, 15},
      {"Sandbox in endless", Enemy::Sandbox, Mode::ENDLESS, Difficulty::Casual, 3, 1, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Session and stored values outlive a match, so each row starts from a clean state; without
    // this an earlier row's win would count as today's.
    ResetGameState();
    GameSession::hospitalUnlocked = true;
    StartMatch(Level2::Mansion, c.enemy, c.mode, c.difficulty);
    GameSession::bagsCollected = c.bags;
    GameSession::halloweenMultiplier = c.halloweenMultiplier;
    // The day is stored as the year times 1000 plus the day of the year counted from 1, so 2026101
    // is day 101 of 2026, the fixture's today. 0 matches no date and makes this the first win.
    engine::PlayerPrefs::SetInt("LAST_WIN_DAY", c.firstWinToday ? 0 : 2026101);
    // A balance other than zero shows that the win adds to the stored coins and does not replace
    // them.
    SetCoins(5);
    WinScreen win = OpenWin();
    EXPECT_EQ(win.score->CoinsEarned(), c.coins);
    EXPECT_EQ(Coins(), 5 + c.coins);
    // With nothing earned there is nothing to double, so the button must stay away.
    if (c.coins == 0) {
      EXPECT_FALSE(win.doubleCoins->ActiveSelf());
    }
  }
}

// A multiplier or a stored balance from a hostile file: the coins stop at the largest int.
TEST_F(ScoreTest, CoinsSaturateInsteadOfOverflowing) {
  constexpr int kMost = std::numeric_limits<int>::max();
  GameSession::hospitalUnlocked = true;
  StartMatch(Level2::Mansion, Enemy::Charlie, Mode::HALLOWEEN, Difficulty::Easy);
  // The true product is 4294967292, about twice the largest int; in 32 bits it would wrap round to
  // -4 and take coins away.
  GameSession::halloweenMultiplier = 357913941;  // 12 bags times it passes the largest int
  SetCoins(5);
  EXPECT_EQ(OpenWin().score->CoinsEarned(), kMost);
  EXPECT_EQ(Coins(), kMost);

  StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Normal);
  // 20 more bags pass the limit from here, so this total has to stop at the largest int as the
  // coins do.
  engine::PlayerPrefs::SetInt("BagsCollected", kMost - 3);
  SetCoins(kMost - 10);
  // The screen reports the full 20, the plain pay of a second win on the same day, although only
  // 10 still fit into the balance.
  EXPECT_EQ(OpenWin().score->CoinsEarned(), 20);
  EXPECT_EQ(Coins(), kMost);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BagsCollected"), kMost);
}

TEST_F(ScoreTest, TheDailyDoublingComparesTheWholeDate) {
  GameSession::hospitalUnlocked = true;
  // The date is set before the match so that the win falls on it. yearDay counts from 0: in 2026,
  // a year of 365 days, 363 is 30 December and 364 is 31 December.
  auto winOn = [this](int year, int yearDay) {
    SetToday(year, yearDay);
    StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Normal);
    return OpenWin().score->CoinsEarned();
  };
  EXPECT_EQ(winOn(2026, 363), 40);
  EXPECT_EQ(winOn(2026, 363), 20) << "the same day";
  EXPECT_EQ(winOn(2026, 364), 40) << "31 December";
  EXPECT_EQ(winOn(2027, 0), 40) << "1 January, the next year";
  // Only the year differs from the win before, so comparing the day of the year alone would pay 20
  // here.
  EXPECT_EQ(winOn(2028, 0), 40) << "the same day of the year, a year later";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LAST_WIN_DAY"), 2028001);
}

TEST_F(ScoreTest, ADayOfTheYearStoredByAnOlderVersionIsAnotherDay) {
  GameSession::hospitalUnlocked = true;
  SetToday(2026, 99);
  // yearDay 99 is day 100, so today's full value is 2026100. The bare 100 does not equal it, and
  // the win is doubled to 40.
  engine::PlayerPrefs::SetInt("LAST_WIN_DAY", 100);  // the same day of the year, without its year
  StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Normal);
  EXPECT_EQ(OpenWin().score->CoinsEarned(), 40);
}

TEST_F(ScoreTest, BestEscapeTimesAndNewBestOnlyWhenFaster) {
  GameSession::hospitalUnlocked = true;
  // Plays one Mansion win on Normal with the given duration. The calls share one stored best time,
  // so each result depends on the calls before it.
  auto escapeIn = [this](float seconds) {
    StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Normal);
    GameSession::gameDuration = seconds;
    return OpenWin();
  };
  WinScreen first = escapeIn(3725.f);
  // 3725 s is 1 h 2 min 5 s, shown as 02:05. The stored time keeps all 3725 s, so a later escape
  // is compared with the real duration and not with the shown one.
  EXPECT_EQ(first.currentTime->GetText(), ScriptLocalization::YouEscapedIn() + " 02:05") << "hours are dropped";
  EXPECT_EQ(first.bestTime->GetText(), ScriptLocalization::YouEscapedInBestTime() + " 02:05");
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MANSION_NORMAL_TIME"), 3725.f);

  WinScreen faster = escapeIn(300.f);
  EXPECT_EQ(faster.bestTime->GetText(), ScriptLocalization::YouEscapedInBestTime() + " 05:00");
  WinScreen slower = escapeIn(400.f);
  // A run that sets no record shows the stored best under the other label, not its own 400 s.
  EXPECT_EQ(slower.bestTime->GetText(), ScriptLocalization::YourBestTime() + " 05:00") << "no new best";
  WinScreen asFast = escapeIn(300.f);
  EXPECT_EQ(asFast.bestTime->GetText(), ScriptLocalization::YourBestTime() + " 05:00") << "a tie is no new best";
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MANSION_NORMAL_TIME"), 300.f);

  // The sandbox monster keeps its own table.
  StartMatch(Level2::Mansion, Enemy::Sandbox, Mode::STANDARD, Difficulty::Normal);
  // 500 s is slower than the 300 s already stored, yet it is kept, because the sandbox time has a
  // key of its own.
  GameSession::gameDuration = 500.f;
  OpenWin();
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MANSION_NORMAL_TIME_SANDBOX"), 500.f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MANSION_NORMAL_TIME"), 300.f);
}

TEST_F(ScoreTest, AScreenWithoutATimedEscapeShowsNoBestYet) {
  GameSession::hospitalUnlocked = true;
  StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Hard);
  // A duration of 0 means no timed escape. Stored as a time it could never be beaten, so no key
  // may be written and the dashes are shown.
  GameSession::gameDuration = 0.f;
  EXPECT_EQ(OpenWin().bestTime->GetText(), ScriptLocalization::YourBestTime() + " --:--");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("MANSION_HARD_TIME"));
}

TEST_F(ScoreTest, TheEndlessBestScoreRisesOnly) {
  GameSession::hospitalUnlocked = true;
  engine::PlayerPrefs::SetInt("ENDLESS_BEST_SCORE", 5);
  StartMatch(Level2::Mansion, Enemy::Krasue, Mode::ENDLESS, Difficulty::Normal);
  GameSession::bagsCollected = 7;
  // 7 bags beat the stored 5 and replace it. The 4 bags of the next match leave it alone, and the
  // screen still shows the best and not that match's own count.
  EXPECT_EQ(OpenWin().endlessBest->GetText(), "7");
  StartMatch(Level2::Mansion, Enemy::Krasue, Mode::ENDLESS, Difficulty::Normal);
  GameSession::bagsCollected = 4;
  EXPECT_EQ(OpenWin().endlessBest->GetText(), "7");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ENDLESS_BEST_SCORE"), 7);
}

TEST_F(ScoreTest, TheFirstWinEverUnlocksTheHospital) {
  // The hospital is deliberately not unlocked beforehand here: this win has to do it, in the
  // session and in the stored preferences.
  StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Normal);
  WinScreen win = OpenWin();
  EXPECT_TRUE(win.hospitalPanel->ActiveSelf());
  EXPECT_FALSE(win.doubleCoins->ActiveSelf());
  EXPECT_EQ(GameSession::hospitalUnlocked, true);
  EXPECT_EQ(engine::ObscuredPrefs::GetInt("HOSPITAL_LEVEL"), 1);

  // Closed by hand, so that a panel found open afterwards could only come from the second win.
  win.hospitalPanel->SetActive(false);
  StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Normal);
  EXPECT_FALSE(OpenWin().hospitalPanel->ActiveSelf()) << "once only";
}

TEST_F(ScoreTest, TheFinishedLevelIsTheMapPlayedNotTheScreensOwn) {
  GameSession::hospitalUnlocked = true;
  StartMatch(Level2::Map2, Enemy::Doctor, Mode::STANDARD, Difficulty::Hard);
  GameSession::level = Level::Hospital;  // as the bag set-up rewrites it for the newer maps
  GameSession::gameDuration = 61.7f;
  OpenWin();
  // The level is Hospital when the screen opens and Mansion once it has, so the event must take
  // its name before the screen's own configuration overwrites it.
  const auto finished = Analytics("Level finished");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0]["Reason"], "Win");
  EXPECT_EQ(finished[0]["Level"], "Hospital");
  // Whole seconds, cut off and not rounded: 61.7 gives 61.
  EXPECT_EQ(finished[0]["Game duration"], 61);
  EXPECT_FALSE(finished[0].contains("Bags collected"));
  EXPECT_EQ(GameSession::level, Level::Mansion) << "the screen's configuration";
}

TEST_F(ScoreTest, PlayAgainStartsTheMatchJustPlayedAndContinueTakesItToTheHospital) {
  GameSession::hospitalUnlocked = true;
  // Both buttons must bring back the enemy, mode and difficulty given to StartMatch, although the
  // session's enemy is changed below. They differ in the scene loaded and in the map: "play again"
  // keeps the one just played, "continue" moves on to the hospital.
  for (bool viaContinue : {false, true}) {
    SCOPED_TRACE(viaContinue ? "continue" : "play again");
    StartMatch(Level2::HOSPITALv2, Enemy::Charlie, Mode::HALLOWEEN, Difficulty::Hard);
    // What the level and the exit leave behind.
    GameSession::enemy = Enemy::Krasue;
    GameSession::quitFlag = true;
    GameSession::levelWon = true;
    WinScreen win = OpenWin();
    (viaContinue ? win.continueButton : win.playAgain)->onClick.Invoke();
    EXPECT_EQ(SceneAfterLoads(), viaContinue ? "PostGameAd" : "Loading");
    // The map the player then plays is the one they are sent to, for its name, music and rewards.
    EXPECT_EQ(GameSession::level, viaContinue ? Level::Hospital : Level::HOSPITALv2);
    // level and level2 name the map separately, so both are checked; a button that set only one
    // would leave them disagreeing.
    EXPECT_EQ(GameSession::level2, viaContinue ? Level2::Hospital : Level2::HOSPITALv2);
    EXPECT_EQ(GameSession::enemy, Enemy::Charlie);
    EXPECT_EQ(GameSession::mode, Mode::HALLOWEEN);
    EXPECT_EQ(GameSession::difficulty, Difficulty::Hard);
    EXPECT_FALSE(GameSession::quitFlag);
    EXPECT_FALSE(GameSession::levelWon);
    EXPECT_TRUE(GameSession::menuReturnFlag) << "the interstitial scene leads to the map, not to a result";
  }
}

TEST_F(ScoreTest, TheFirstButtonPressedLeadsOnAndTheOthersWait) {
  GameSession::hospitalUnlocked = true;
  StartMatch(Level2::HOSPITALv2, Enemy::Charlie, Mode::STANDARD, Difficulty::Hard);
  WinScreen win = OpenWin();
  // Counted before the presses, so that exactly one more load shows that the later buttons did
  // nothing.
  const size_t loads = Logged("scene").size();
  // Fingers on every button in one frame: "continue" first.
  win.continueButton->onClick.Invoke();
  win.score->GoToStore();
  win.playAgain->onClick.Invoke();
  win.score->BackToMenu();
  EXPECT_EQ(SceneAfterLoads(), "PostGameAd");
  EXPECT_EQ(Logged("scene").size(), loads + 1) << "one scene load";
  // GoToStore was pressed second, and even its flag must stay unset, or the next visit to the menu
  // would open the store.
  EXPECT_FALSE(GameSession::openStoreOnMenu);
}

TEST_F(ScoreTest, ReachingTheWinScreenAgainPaysNothingMore) {
  GameSession::hospitalUnlocked = true;
  SetCoins(0);
  StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Easy);
  OpenWin();
  // 12 bags on Easy, doubled as the day's first win.
  EXPECT_EQ(Coins(), 24);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BagsCollected"), 12);
  // No StartMatch in between, so this is the same match shown again: no coins, no bags added to
  // the total, no second event and no doubling offer.
  WinScreen again = OpenWin();
  EXPECT_EQ(again.score->CoinsEarned(), 0);
  EXPECT_FALSE(again.doubleCoins->ActiveSelf());
  EXPECT_EQ(Coins(), 24);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BagsCollected"), 12);
  EXPECT_EQ(Analytics("Coins").size(), 1u);

  StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Easy);  // the next match
  OpenWin();
  // The new match is paid again, now without the day's doubling: 24 + 12 = 36.
  EXPECT_EQ(Coins(), 36);
}

TEST_F(ScoreTest, TheWinStoresTheTasksOfItsMonsterPicture) {
  GameSession::hospitalUnlocked = true;
  StartMatch(Level2::FOREST, Enemy::sceleton, Mode::STANDARD, Difficulty::Nightmare);
  // Picture 2 stands for Task3 and Task26 in this win. The neighbouring keys must not exist at
  // all, which is stricter than reading 0 from them.
  Score::ffenemy = 2;
  OpenWin();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Task3"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Task26"), 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Task1"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Task25"));
}

// The double-coins video is the advertising service's, as every other: --ads decides how it ends.
class ScoreDoubleCoinsTest : public ResultsTest, public ::testing::WithParamInterface<engine::AdOutcome> {};

TEST_P(ScoreDoubleCoinsTest, OnlyAVideoWatchedToTheEndDoublesTheCoinsAndOnlyOnce) {
  const engine::AdOutcome outcome = GetParam();
  // The service is installed and initialised before the win screen opens, because the screen
  // decides then whether to offer the video.
  engine::AdsService& ads = engine::InstallAds(Rt(), {.outcome = outcome, .seconds = 1.f, .skipSeconds = 0.5f});
  ads.Initialize("key");
  Frames(1);
  GameSession::hospitalUnlocked = true;
  engine::PlayerPrefs::SetInt("LAST_WIN_DAY", 2026101);  // not the day's first win: 20 coins on Normal
  SetCoins(0);
  StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Normal);
  WinScreen win = OpenWin();
  EXPECT_EQ(Coins(), 20);
  const bool offered = outcome != engine::AdOutcome::NoFill;
  EXPECT_EQ(win.doubleCoins->ActiveSelf(), offered) << "offered only while a video is there to watch";
  // Pressed whatever the outcome, even when the button is hidden, so the NoFill case also shows
  // that a press without an offer pays nothing.
  win.score->WatchAVideo();
  win.score->WatchAVideo();  // a second finger on the button while the first video is up
  // Outlasts the one-second video, so its outcome has arrived before the coins are read.
  Seconds(1.5);
  // Only Watched pays: a second 20 coins, with a second "Coins" event. The other three outcomes
  // leave the 20 coins of the win itself.
  const bool paid = outcome == engine::AdOutcome::Watched;
  EXPECT_EQ(Coins(), paid ? 40 : 20);
  EXPECT_EQ(Analytics("Coins").size(), paid ? 2u : 1u);
  // NoFill has no video to show, and Fail is offered but never counts as a show, so both expect 0;
  // Watched and Skipped expect 1 despite the two presses.
  EXPECT_EQ(ads.Record().shows, offered && outcome != engine::AdOutcome::Fail ? 1 : 0) << "one video, however often pressed";
  EXPECT_FALSE(win.doubleCoins->ActiveSelf()) << "the offer is over";
}

TEST_F(ScoreTest, TheDetailsSpaceEachColonAlikeAndTheMapFollowsLocation) {
  StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Hard);
  engine::GameObject& object = engine::GameObject::Create("Details");
  // Kept inactive until the location text is assigned, so the component never starts without it.
  object.SetActive(false);
  object.AddComponent<engine::RectTransform>();
  auto& text = object.AddComponent<engine::Text>();
  text.SetFontSize(20);
  auto& details = object.AddComponent<ScoreDetails>();
  engine::GameObject& name = engine::GameObject::Create("Location");
  auto& place = name.AddComponent<engine::RectTransform>();
  details.location = &name.AddComponent<engine::Text>();
  object.SetActive(true);
  Frames(1);

  // The first line ends after its colon because the map's name sits in a text object of its own,
  // placed beside it.
  EXPECT_EQ(text.GetText(), ScriptLocalization::Location() + ":\n" + ScriptLocalization::Mode() + ": " +
                                ScriptLocalization::Standard() + "\n" + ScriptLocalization::DifficultyLevel() +
                                ": " + ScriptLocalization::Get("DifficultyHard"));
  EXPECT_EQ(details.location->GetText(), "Mansion");
  // However long the word, the name starts one space after it (headless: half a size a letter).
  const float lead = engine::GetTextMeasurer().Width(ScriptLocalization::Location() + ": ", "", 20);
  EXPECT_FLOAT_EQ(place.AnchoredPosition().x, lead);
  // Guards the check above, which a measurer returning 0 would satisfy with a name that was never
  // moved.
  EXPECT_GT(lead, 0.f);
}

// Each test's name ends in its outcome's name, so a failure says which one broke. GoogleTest
// requires these suffixes to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryAdOutcome, ScoreDoubleCoinsTest,
                         ::testing::Values(engine::AdOutcome::Watched, engine::AdOutcome::Skipped,
                                           engine::AdOutcome::NoFill, engine::AdOutcome::Fail),
                         [](const auto& info) { return std::string(engine::AdOutcomeName(info.param)); });

}  // namespace
}  // namespace match_test

/*
 * Exercises the static state in GameSession: its start-up values, two settings cached in front of
 * PlayerPrefs, and SetField, which sets a field from text. Because the state is static, it
 * outlives a single test, and the tests depend on ResetGameState to bring back the start-up values
 * and empty the caches. The cached settings share one table of read and write functions, so each
 * caching rule is checked on both. The SetField tests run tables of accepted and refused input
 * against the same session.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CommonTest.h"
#include "game/common/GameSession.h"

namespace common_test {
namespace {

using GameSessionTest = CommonTest;

// Called both before and after a reset, so the two checks cannot drift apart. A new session field
// needs a line here, or a reset that forgets it goes unnoticed.
void ExpectStartUpValues() {
  EXPECT_EQ(GameSession::mode, Mode::STANDARD);
  EXPECT_EQ(GameSession::difficulty, Difficulty::Normal);
  EXPECT_EQ(GameSession::enemy, Enemy::Krasue);
  EXPECT_EQ(GameSession::level, Level::Mansion);
  EXPECT_EQ(GameSession::level2, Level2::Mansion);
  EXPECT_EQ(GameSession::mkmkmkmkm, cam::fps);
  EXPECT_EQ(GameSession::chchchc, charcter::male);
  EXPECT_EQ(GameSession::bagsCollected, 0);
  // The multiplier starts at 1, not 0 like the counters; 1 is also the lowest value that SetField
  // accepts for it.
  EXPECT_EQ(GameSession::halloweenMultiplier, 1);
  EXPECT_EQ(GameSession::lastWinDay, std::nullopt);
  // Both volumes start with a value, while sensitivity and brightness below start empty.
  EXPECT_EQ(GameSession::musicVolume, 0.3f);
  EXPECT_EQ(GameSession::newsound, 0.3f);
  EXPECT_EQ(GameSession::sensitivity, std::nullopt);
  EXPECT_EQ(GameSession::brightness, std::nullopt);
  EXPECT_EQ(GameSession::gameDuration, 0.f);
  EXPECT_FALSE(GameSession::levelWon);
  EXPECT_FALSE(GameSession::tovisUsed);
  EXPECT_EQ(GameSession::tovisCollected, 0);
  EXPECT_FALSE(GameSession::wasChased);
  EXPECT_EQ(GameSession::playCounter, 0);
  EXPECT_FALSE(GameSession::firstRun);
  EXPECT_FALSE(GameSession::openStoreOnMenu);
  EXPECT_FALSE(GameSession::menuReturnFlag);
  EXPECT_FALSE(GameSession::quitFlag);
  EXPECT_EQ(GameSession::nextVideoDate, "");
  // These flags have three states, and empty is not the same as false: a flag holding false would
  // fail this comparison.
  for (const auto* flag : {&GameSession::charlieUnlocked, &GameSession::hospitalUnlocked, &GameSession::noAdsBought,
                           &GameSession::endlessUnlocked, &GameSession::trickOrTreatUnlocked,
                           &GameSession::doubleEnemyUnlocked, &GameSession::dogUnlocked, &GameSession::fffffffff,
                           &GameSession::snow, &GameSession::hostpitalv2})
    EXPECT_EQ(*flag, std::nullopt);
}

TEST_F(GameSessionTest, ResetGivesBackTheStartUpValues) {
  // Proves that the test begins from the start-up state; otherwise the check after the reset could
  // pass or fail for reasons of an earlier test.
  ExpectStartUpValues();

  // The changes cover the different kinds of state: enums, a number, optionals, a flag, a text and
  // a cached setting.
  GameSession::mode = Mode::PIXEL;
  GameSession::difficulty = Difficulty::Hard;
  GameSession::level2 = Level2::OpenW;
  GameSession::halloweenMultiplier = 3;
  // Emptying an optional that starts filled and filling one that starts empty checks the reset in
  // both directions.
  GameSession::musicVolume.reset();
  GameSession::sensitivity = 5.f;
  GameSession::quitFlag = true;
  GameSession::nextVideoDate = "tomorrow";
  GameSession::hostpitalv2 = true;
  // Writes through to the store as well as the cache, which is why the store is wiped separately
  // on the next line.
  GameSession::TutorialFinished(true);
  engine::PlayerPrefs::DeleteAll();  // so that only a stale cache could still say true

  ResetGameState();
  ExpectStartUpValues();
  EXPECT_FALSE(GameSession::TutorialFinished()) << "the cache must be emptied too";
}

// One setting behind a common interface. The functions hide the overloaded accessor, which reads
// without an argument and writes with one.
struct CachedSetting {
  std::string_view key;
  std::function<bool()> read;
  std::function<void(bool)> write;
};

const std::vector<CachedSetting>& CachedSettings() {
  static const std::vector<CachedSetting> settings = {
      {"dynamicJoystickEnabled", [] { return GameSession::DynamicJoystickEnabled(); },
       [](bool v) { GameSession::DynamicJoystickEnabled(v); }},
      {"TUTORIAL_FINISHED", [] { return GameSession::TutorialFinished(); },
       [](bool v) { GameSession::TutorialFinished(v); }},
  };
  return settings;
}

TEST_F(GameSessionTest, CachedSettingsReadTheStoreOnceAndStoreNothingWhenRead) {
  for (const auto& setting : CachedSettings()) {
    SCOPED_TRACE(std::string(setting.key));
    ResetGameState();
    // This first read fills the cache with false, the answer for a key that is not stored.
    EXPECT_FALSE(setting.read());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(setting.key)) << "a fresh install stores nothing on read";

    // Changed behind the cache's back: the cached value stands.
    engine::PlayerPrefs::SetInt(setting.key, 1);
    // A second look at the store would give true here, so false shows that the cached value was
    // used.
    EXPECT_FALSE(setting.read());
  }
}

TEST_F(GameSessionTest, CachedSettingsLoadAStoredValue) {
  for (const auto& setting : CachedSettings()) {
    SCOPED_TRACE(std::string(setting.key));
    ResetGameState();
    // The value has to be stored before the first read, because that read fixes the cached value
    // until a write or a reset.
    engine::PlayerPrefs::SetInt(setting.key, 1);
    EXPECT_TRUE(setting.read());
  }
}

TEST_F(GameSessionTest, WritingACachedSettingStoresItAndUpdatesTheCache) {
  for (const auto& setting : CachedSettings()) {
    SCOPED_TRACE(std::string(setting.key));
    ResetGameState();
    // Loads false into the cache first. The later true can then only come from the write having
    // updated the cache, not from a first load of the store.
    EXPECT_FALSE(setting.read());
    setting.write(true);
    // The default of -1 tells a missing key apart from a stored 0 or 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(setting.key, -1), 1);
    EXPECT_TRUE(setting.read());
    setting.write(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(setting.key, -1), 0);
    EXPECT_FALSE(setting.read());
  }
}

// The fields differ in type, so each row carries its own check, run after SetField, instead of an
// expected value.
struct GoodField {
  std::string_view field;
  std::string_view value;
  std::function<bool()> holds;
};

// Rows run in order, so a row may undo the one before.
TEST_F(GameSessionTest, SetFieldAcceptsGoodValues) {
  // The levelWon rows flip the flag each time: true, 0, 1, false, so a row that silently did
  // nothing would be caught. Empty text clears an optional field, as lastWinDay goes from 200 to
  // no value. charlieUnlocked == false holds only when a value is present, so it differs from the
  // cleared state in the next row. The fractions 0.75 and 12.5 are exact in binary, so comparing
  // them with == is sound.
  const std::vector<GoodField> rows = {
      {"difficulty", "Casual", [] { return GameSession::difficulty == Difficulty::Casual; }},
      {"mode", "ENDLESS", [] { return GameSession::mode == Mode::ENDLESS; }},
      {"enemy", "Tovi", [] { return GameSession::enemy == Enemy::Tovi; }},
      {"level", "garge", [] { return GameSession::level == Level::garge; }},
      {"level2", "OpenW", [] { return GameSession::level2 == Level2::OpenW; }},
      {"mkmkmkmkm", "third", [] { return GameSession::mkmkmkmkm == cam::third; }},
      {"chchchc", "Character11", [] { return GameSession::chchchc == charcter::Character11; }},
      {"bagsCollected", "17", [] { return GameSession::bagsCollected == 17; }},
      {"halloweenMultiplier", "3", [] { return GameSession::halloweenMultiplier == 3; }},
      {"gameDuration", "12.5", [] { return GameSession::gameDuration == 12.5f; }},
      {"levelWon", "true", [] { return GameSession::levelWon; }},
      {"levelWon", "0", [] { return !GameSession::levelWon; }},
      {"levelWon", "1", [] { return GameSession::levelWon; }},
      {"levelWon", "false", [] { return !GameSession::levelWon; }},
      {"lastWinDay", "200", [] { return GameSession::lastWinDay == 200; }},
      {"lastWinDay", "", [] { return !GameSession::lastWinDay.has_value(); }},
      {"musicVolume", "0.75", [] { return GameSession::musicVolume == 0.75f; }},
      {"musicVolume", "", [] { return !GameSession::musicVolume.has_value(); }},
      {"charlieUnlocked", "false", [] { return GameSession::charlieUnlocked == false; }},
      {"charlieUnlocked", "", [] { return !GameSession::charlieUnlocked.has_value(); }},
      {"nextVideoDate", "2024-05-01 10:00", [] { return GameSession::nextVideoDate == "2024-05-01 10:00"; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.field) + "=" + std::string(row.value));
    std::string error;
    EXPECT_TRUE(GameSession::SetField(row.field, row.value, error));
    // The string is new for each row, so any text in it was written by this call even though it
    // succeeded.
    EXPECT_EQ(error, "");
    EXPECT_TRUE(row.holds());
  }
}

// The last member is a part of the message, not the whole, so wording around it may change without
// touching the table.
struct BadField {
  std::string_view field;
  std::string_view value;
  std::string_view errorMentions;
};

TEST_F(GameSessionTest, SetFieldRefusesBadInputAndKeepsTheValue) {
  // Field names are case-sensitive and take no class prefix. An enum is set by name, so "2" is
  // refused although Normal has that value. 99999999999 does not fit a 32-bit int but must still
  // be reported as out of range with its full digits, not wrapped or cut. 1e-50 is too small for a
  // float and is refused instead of becoming 0. "nan" needs refusing by itself, since comparisons
  // with it are false and a plain range check could let it through.
  const std::vector<BadField> rows = {
      {"nosuch", "1", "there is no session field 'nosuch'"},
      {"Difficulty", "Casual", "no session field"},
      {"GameSession.mode", "ENDLESS", "no session field"},
      {"", "", "no session field"},
      {"difficulty", "casual", "Casual, Easy, Normal, Hard, Nightmare"},
      {"difficulty", "2", "'2' is not one of"},
      {"difficulty", "", "needs a value"},
      {"enemy", "Skeleton", "'Skeleton' is not one of"},
      {"bagsCollected", "1.5", "not a whole number"},
      {"bagsCollected", "12abc", "not a whole number"},
      {"bagsCollected", " 12", "not a whole number"},
      {"bagsCollected", "99999999999", "99999999999 is outside 0 to 10000"},
      {"bagsCollected", "-1", "-1 is outside 0 to 10000"},
      // Would overflow the coins of a win.
      {"halloweenMultiplier", "357913941", "357913941 is outside 1 to 100"},
      {"halloweenMultiplier", "0", "0 is outside 1 to 100"},
      {"musicVolume", "2", "2 is outside 0 to 1"},
      {"musicVolume", "1e-50", "not a number"},
      {"gameDuration", "-3", "-3 is outside 0 to 1000000"},
      {"bagsCollected", "", "needs a value"},
      {"gameDuration", "soon", "not a number"},
      {"musicVolume", "loud", "not a number"},
      {"musicVolume", "nan", "not a number"},
      {"musicVolume", "inf", "not a number"},
      {"levelWon", "yes", "not true, false, 1 or 0"},
      {"levelWon", "True", "not true, false, 1 or 0"},
      {"charlieUnlocked", "2", "not true, false, 1 or 0"},
      {"lastWinDay", "monday", "not a whole number"},
  };
  // Neither value is the start-up one (0 and 0.3), so a refusal that resets the field shows up
  // just as one that stores the bad input does.
  GameSession::bagsCollected = 5;
  GameSession::musicVolume = 0.5f;
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.field) + "=" + std::string(row.value));
    std::string error;
    EXPECT_FALSE(GameSession::SetField(row.field, row.value, error));
    EXPECT_NE(error.find(row.errorMentions), std::string::npos) << error;
    // The quotes belong to the search, so even the row with an empty field name looks for
    // something: two quotes side by side.
    EXPECT_NE(error.find("'" + std::string(row.field) + "'"), std::string::npos) << "names the field: " << error;
  }
  // Checked once after all rows, since no refused row may leave a trace. The fields not set above
  // must still have their start-up values.
  EXPECT_EQ(GameSession::difficulty, Difficulty::Normal);
  EXPECT_EQ(GameSession::bagsCollected, 5);
  EXPECT_EQ(GameSession::musicVolume, 0.5f);
  EXPECT_FALSE(GameSession::levelWon);
  EXPECT_EQ(GameSession::charlieUnlocked, std::nullopt);
}

}  // namespace
}  // namespace common_test

// A won match is killed at each step of its saving in turn (every open, write, flush, rename and
// removal of every file), then the game starts again on what was left: the coins and the day
// mark always agree, so the win is paid whole or not at all, never half and never twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/ObscuredStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/game/match/ResultsTest.h"
#include "tests/support/TempFolder.h"

namespace match_test {
namespace {

namespace fs = std::filesystem;

constexpr int kCoinsBefore = 5;
constexpr int kCoinsOfTheWin = 40;  // 20 bags on Normal, doubled as the day's first win
constexpr int kToday = 2026101;     // SetToday(2026, 100)
constexpr int kYesterday = 2026100;

int killAtStep = 0;
int stepsTaken = 0;

void KillAtTheChosenStep(const char*, const fs::path&) {
  if (++stepsTaken == killAtStep) ::raise(SIGKILL);
}

class WinSavingKillTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    // The state before the win, as a player's data folder holds it.
    engine::PreferenceStore prefs(folder_ / "preferences.json");
    prefs.SetInt("LAST_WIN_DAY", kYesterday);
    engine::ObscuredStore obscured = engine::ObscuredStore::Open(folder_.Path());
    obscured.SetInt("COINS", kCoinsBefore);
    obscured.SetInt("HOSPITAL_LEVEL", 1);
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
      before_[entry.path().filename()] = engine::testing::ReadFile(entry.path());
  }

  void PutBackTheStateBefore() {
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
      if (!before_.contains(entry.path().filename())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : before_) engine::testing::WriteFile(folder_ / name, bytes);
  }

  // Runs the win screen in a child process over the data folder; true when it was killed at
  // step `step`, false when it finished first.
  bool WinKilledAtStep(int step) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      engine::PreferenceStore prefs(folder_ / "preferences.json");
      engine::ObscuredStore obscured = engine::ObscuredStore::Open(folder_.Path());
      engine::PlayerPrefs::Bind(&prefs);
      engine::ObscuredPrefs::Bind(&obscured);
      killAtStep = step;
      engine::ObserveFileSteps(&KillAtTheChosenStep);
      StartMatch(Level2::Mansion, Enemy::Krasue, Mode::STANDARD, Difficulty::Normal);
      OpenWin();
      ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
    return WIFSIGNALED(status);
  }

  // What the next start of the game finds.
  void ExpectPaidWholeOrNotAtAll(bool mustBePaid) {
    std::string error;
    auto lock = engine::DataFolderLock::Take(folder_.Path(), error);  // finishes a half-done save
    ASSERT_TRUE(lock) << error;
    engine::PreferenceStore prefs(folder_ / "preferences.json");
    engine::ObscuredStore obscured = engine::ObscuredStore::Open(folder_.Path());
    const int coins = obscured.GetInt("COINS");
    const int day = prefs.GetInt("LAST_WIN_DAY");
    const bool paid = day == kToday;
    EXPECT_TRUE(paid || day == kYesterday) << "day mark " << day;
    EXPECT_EQ(coins, paid ? kCoinsBefore + kCoinsOfTheWin : kCoinsBefore) << "day mark " << day;
    EXPECT_EQ(prefs.GetInt("BagsCollected"), paid ? 20 : 0) << "day mark " << day;
    if (mustBePaid) {
      EXPECT_TRUE(paid);
    }
    EXPECT_TRUE(folder_.FilesStartingWith("preferences.json.damaged").empty());
    EXPECT_TRUE(folder_.FilesStartingWith("obscured-preferences.json.damaged").empty());
  }

  engine::testing::TempFolder folder_;
  std::map<fs::path, std::string> before_;
};

TEST_F(WinSavingKillTest, AKillAtAnyStepOfTheSavingPaysTheWinWholeOrNotAtAll) {
  int step = 1;
  for (; step < 200 && WinKilledAtStep(step); ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    ASSERT_NO_FATAL_FAILURE(ExpectPaidWholeOrNotAtAll(false));
    PutBackTheStateBefore();
  }
  SCOPED_TRACE("not killed");
  ExpectPaidWholeOrNotAtAll(true);
  // Each file's temporary, write, flush and rename, and the journal's.
  EXPECT_GE(step, 12) << "the saving took fewer steps than its files need";
}

}  // namespace
}  // namespace match_test

/*
 * Settles a won match in Start and then waits for a button. Start claims the payment once, stores
 * bags and tasks, shows either the endless or the timed panel, pays the coins, and last tries the
 * hospital unlock and updates the progress bar. The order matters because GameSession::level is
 * overwritten on the way and several steps show or hide the same double-coins button. paid_ keeps
 * a second visit from paying again, coinsEarned_ carries the paid sum to the video reward, and the
 * four leaving buttons share leave_ so that one of them acts.
 */
#include "game/match/Score.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StoreCommit.h"
#include "game/common/GameConfig.h"
#include "game/common/GameSession.h"
#include "game/economy/AdsManager.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/CustomEvents.h"
#include "game/economy/EncryptedValuesManager.h"
#include "game/economy/ProgressBar.h"
#include "game/localization/ScriptLocalization.h"
#include "game/match/PlayedMatch.h"

namespace {

// Names of stored progress: under a changed key, earlier values would no longer be found.
constexpr const char* kBagsCollectedKey = "BagsCollected";
constexpr const char* kEndlessBestKey = "ENDLESS_BEST_SCORE";
constexpr const char* kLastWinDayKey = "LAST_WIN_DAY";
constexpr const char* kHospitalKey = "HOSPITAL_LEVEL";

// Indexed by the numeric value of Difficulty, so the order must follow that enum, and a further
// difficulty needs an entry of its own.
constexpr std::array<const char*, 5> kSandboxTimeKeys = {
    "MANSION_CASUAL_TIME_SANDBOX", "MANSION_EASY_TIME_SANDBOX", "MANSION_NORMAL_TIME_SANDBOX",
    "MANSION_HARD_TIME_SANDBOX", "MANSION_NIGHTMARE_TIME_SANDBOX"};

// An achievement task stored on a win; an empty condition holds for every match.
struct TaskRule {
  const char* key;
  std::optional<Difficulty> difficulty;
  std::optional<Level> level;
  std::optional<int> picture;  // the monster by its picture number
  bool halloween = false;
};

constexpr Difficulty kNightmare = Difficulty::Nightmare;
// The columns are key, difficulty, level, picture and the Halloween flag, and all filled ones must
// hold together. One win can meet several rows: Nightmare in Halloween mode with picture 15 stores
// Task3, Task4 and Task5.
const std::array<TaskRule, 15> kTasks = {{
    {"Task1", Difficulty::Casual, {}, {}},
    {"Task2", Difficulty::Hard, {}, {}},
    {"Task3", kNightmare, {}, {}},
    {"Task4", {}, {}, {}, true},
    {"Task5", kNightmare, {}, 15},
    {"Task6", kNightmare, {}, 21},
    {"Task22", kNightmare, Level::OldVillage, 16},
    {"Task23", kNightmare, Level::Schoolv2, 20},
    {"Task24", kNightmare, Level::Factory, 18},
    {"Task25", kNightmare, Level::MonsterCastle, 7},
    {"Task26", kNightmare, Level::FOREST, 2},
    {"Task27", kNightmare, Level::MilitaryDistrict, 12},
    {"Task28", kNightmare, Level::TheNewHospital, 17},
    {"Task29", kNightmare, Level::Map2, 19},
    {"Task30", kNightmare, Level::Map3, 22},
}};

void SetShown(engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

std::tm LocalDateNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Year and day of the year in one number (2026 day 364: 2026364), so dates of different years
// never match.
int DateCode(const std::tm& date) { return (date.tm_year + 1900) * 1000 + date.tm_yday + 1; }

struct BestTime {
  float seconds;
  bool isNew;  // this match set it
};

// Stores `seconds` under `key` when it beats the stored best. A match without a time (0) is
// never a best: it would stand for ever.
BestTime RecordBestTime(const char* key, float seconds) {
  const float stored = engine::PlayerPrefs::GetFloat(key, Score::kNoBestTime);
  // Written as a negated comparison so that NaN is turned away too; a plain test for zero or less
  // would let it through.
  if (!(seconds > 0.f)) {
    engine::Report("win screen").Warning("a match time of {} s is not a best time", seconds);
    return {stored, false};
  }
  // An equal time is not a new best: 300 s against a stored 300 s writes nothing. With nothing
  // stored the bar is kNoBestTime, so 9999 s or more is not kept either.
  if (stored <= seconds) return {stored, false};
  engine::PlayerPrefs::SetFloat(key, seconds);
  return {seconds, true};
}

}  // namespace

void Score::ResetState() { ffenemy = 0; }

void Score::Awake() {
  engine::ListenToClicks(backToMenuButton, engine::Delegate<void()>::Bind<&Score::BackToMenu>(this));
  engine::ListenToClicks(playAgainButton, engine::Delegate<void()>::Bind<&Score::PlayAgain>(this));
  engine::ListenToClicks(continueButton, engine::Delegate<void()>::Bind<&Score::ContinueToHospital>(this));
  engine::ListenToClicks(goToStoreButton, engine::Delegate<void()>::Bind<&Score::GoToStore>(this));
  // The button is held as a GameObject because it is shown and hidden as a whole, so its Button
  // component has to be looked up here.
  if (engine::GameObject* d = doubleYourScore.Get())
    if (auto* button = d->GetComponent<engine::Button>())
      button->onClick.AddListener(engine::Delegate<void()>::Bind<&Score::WatchAVideo>(this));
}

void Score::Start() {
  // The coins, the day mark, the bag count, the tasks, the best time and the hospital unlock of
  // a win reach the data folder as one: a kill while they are written loses or doubles nothing.
  const engine::StoreCommit payment;
  paid_ = PlayedMatch::ClaimPayment();
  if (!paid_) spdlog::info("win screen: this match was paid already; nothing is paid again");
  const Level played = GameSession::level;
  if (paid_) CountBags();
  // Has to run before the level is set to Mansion below, since the task rules compare
  // GameSession::level with the level played.
  StoreTasks();
  ShowMonster();
  // The screen's own configuration is the Mansion's; what is played next comes from PlayedMatch.
  GameSession::level = Level::Mansion;
  CustomEvents::SendEvent("Level finished", "Reason", "Win", "Enemy", EnumName(GameSession::enemy), "Level",
                          EnumName(played), "Difficulty", EnumName(GameSession::difficulty), "Mode",
                          EnumName(GameSession::mode), "Game duration", static_cast<int>(GameSession::gameDuration),
                          "Tovis used", GameSession::tovisUsed);
  SetShown(mansionBackground, true);
  SetShown(hospitalBackground, false);
  SetShown(enemyCharlie, GameSession::enemy == Enemy::Charlie);
  SetShown(enemyDog, GameSession::enemy == Enemy::Dog);

  const bool sandbox = GameSession::enemy == Enemy::Sandbox;
  if (GameSession::mode == Mode::ENDLESS && !sandbox) {
    ShowEndless();
  } else {
    ShowTimes(sandbox);
  }
  const int base = BaseCoins(GameSession::enemy, GameSession::mode, GameSession::difficulty,
                             GameSession::bagsCollected, GameSession::halloweenMultiplier);
  // Hides the button when nothing is paid. When coins are paid, Pay decides by whether a rewarded
  // video is available.
  if (base <= 0 || !paid_) SetShown(doubleYourScore, false);
  coinsEarned_ = base > 0 && paid_ ? Pay(base) : 0;
  balance_ = CoinsManager::StoredCoins();
  // Comes after Pay because a fresh unlock hides the double-coins button that Pay may just have
  // shown. The result is inverted: the progress bar is told whether the hospital was open before
  // this win.
  const bool hospitalWasUnlocked = !UnlockHospital();
  if (ProgressBar* bar = ProgressBar::Instance()) bar->UpdateProgressBar(coinsEarned_, balance_, hospitalWasUnlocked);
}

void Score::CountBags() {
  const int stored = engine::PlayerPrefs::HasKey(kBagsCollectedKey) ? engine::PlayerPrefs::GetInt(kBagsCollectedKey)
                                                                     : bagsCollectedStart;
  // A stored count near the largest int (a hostile file) stops there instead of overflowing.
  const int64_t counted = int64_t{stored} + GameConfig::GetBagsToCollect(GameSession::difficulty);
  engine::PlayerPrefs::SetInt(kBagsCollectedKey, static_cast<int>(std::min<int64_t>(counted, INT32_MAX)));
}

void Score::StoreTasks() const {
  for (const TaskRule& task : kTasks) {
    const bool holds = (!task.difficulty || *task.difficulty == GameSession::difficulty) &&
                       (!task.level || *task.level == GameSession::level) && (!task.picture || *task.picture == ffenemy) &&
                       (!task.halloween || GameSession::mode == Mode::HALLOWEEN);
    if (holds) engine::PlayerPrefs::SetInt(task.key, 1);
  }
}

void Score::ShowMonster() {
  // Picture numbers start at 1: ffenemy 3 shows Enemys[2] and hides the rest, while 0 or a number
  // past the end hides them all.
  for (size_t i = 0; i < Enemys.size(); ++i) SetShown(Enemys[i], static_cast<int>(i) + 1 == ffenemy);
}

void Score::ShowTimes(bool sandbox) {
  SetShown(endlessPanel, false);
  SetShown(normalPanel, true);
  const float duration = GameSession::gameDuration;
  SetText(currentTime, ScriptLocalization::YouEscapedIn() + " " + MinutesSeconds(duration));
  // Stands when no key exists for this difficulty and level: the match's own time is then shown as
  // the best, and nothing is stored.
  BestTime best{duration, true};
  if (sandbox) {
    best = RecordBestTime(kSandboxTimeKeys[static_cast<size_t>(GameSession::difficulty)], duration);
  } else if (auto key = GameConfig::GetBestScorePlayerPrefsKey(GameSession::difficulty, GameSession::level)) {
    best = RecordBestTime(std::string(*key).c_str(), duration);
  }
  const std::string said = best.isNew ? ScriptLocalization::YouEscapedInBestTime() : ScriptLocalization::YourBestTime();
  // A screen reached without a timed escape has no best to show yet.
  SetText(bestTimeLabel, said + " " + (best.seconds < kNoBestTime ? MinutesSeconds(best.seconds) : "--:--"));
}

void Score::ShowEndless() {
  SetShown(endlessPanel, true);
  SetShown(normalPanel, false);
  const int bags = GameSession::bagsCollected;
  SetText(endlessScore, std::to_string(bags));
  const int stored = engine::PlayerPrefs::GetInt(kEndlessBestKey, 0);
  // Writes only a higher score, so a second visit changes nothing. With 12 stored and 9 bags
  // collected, 12 stays and is shown.
  if (stored < bags) engine::PlayerPrefs::SetInt(kEndlessBestKey, bags);
  SetText(endlessBestScore, std::to_string(std::max(stored, bags)));
}

// Sandbox skips both mode rules and pays the plain bag count of the difficulty. Endless halves the
// collected bags and drops the remainder: 7 bags give 3 coins, and a single bag gives 0, which
// Start treats as nothing to pay.
int Score::BaseCoins(Enemy enemy, Mode mode, Difficulty difficulty, int bagsCollected, int halloweenMultiplier) {
  if (enemy != Enemy::Sandbox && mode == Mode::ENDLESS) return bagsCollected / 2;
  const int bags = GameConfig::GetBagsToCollect(difficulty);
  if (enemy != Enemy::Sandbox && mode == Mode::HALLOWEEN) return CoinsManager::Times(bags, halloweenMultiplier);
  return bags;
}

int Score::Pay(int base) {
  // A base of 8 earns 16 on the day's first win and 8 later that day; in the sandbox it earns 4.
  // The sandbox branch never calls IsTheFirstWinOfTheDay, so a sandbox win does not use up the
  // day's doubling.
  const int earned =
      GameSession::enemy == Enemy::Sandbox ? base / 2 : CoinsManager::Times(base, IsTheFirstWinOfTheDay());
  CoinsManager::EarnStoredCoins(earned);
  SetShown(doubleYourScore, AdsManager::Instance() && AdsManager::Instance()->IsRewardedAdAvailable());
  return earned;
}

// True when this win unlocked the hospital.
bool Score::UnlockHospital() {
  if (EncryptedValuesManager::IsUnlocked("tovis.hospital")) return false;
  GameSession::hospitalUnlocked = true;
  engine::ObscuredPrefs::SetInt(kHospitalKey, 1);
  SetShown(hospitalUnlockedPanel, true);
  SetShown(doubleYourScore, false);
  return true;
}

// Asking also marks the day: a second call on the same date returns 1. It must therefore be called
// once for each payment and not merely to look.
int Score::IsTheFirstWinOfTheDay() {
  const int today = DateCode(localDate ? localDate() : LocalDateNow());
  // Read from storage once and then kept in the session. The default 0 equals no real date code,
  // so a player without a stored day gets the doubling.
  if (!GameSession::lastWinDay) GameSession::lastWinDay = engine::PlayerPrefs::GetInt(kLastWinDayKey, 0);
  if (*GameSession::lastWinDay == today) return 1;
  GameSession::lastWinDay = today;
  engine::PlayerPrefs::SetInt(kLastWinDayKey, today);
  return 2;
}

std::string Score::MinutesSeconds(float seconds) {
  // The zero comes first so that NaN, like a negative time, ends up as 0. Fractions are cut off:
  // 3725.9 becomes 3725, which is 62 minutes and 5 seconds, and prints as 02:05.
  const auto whole = static_cast<long>(std::max(0.f, seconds));
  return fmt::format("{:02}:{:02}", (whole / 60) % 60, whole % 60);
}

void Score::BackToMenu() {
  if (!leave_.Claim()) return;
  engine::SceneManager::LoadScene("MenuLoader");
}

void Score::PlayAgain() {
  if (!leave_.Claim()) return;
  // Start left GameSession::level at Mansion, so the match just played has to be restored before
  // the loading scene reads it.
  PlayedMatch::Replay();
  engine::SceneManager::LoadScene("Loading");
}

void Score::ContinueToHospital() {
  if (!leave_.Claim()) return;
  // The monster, mode and difficulty just played, in the Hospital; the map picked is the one
  // played from now on, so its name, music and rewards follow it.
  PlayedMatch::Replay();
  // Set after Replay, which would otherwise put the played level back over this choice.
  GameSession::level = Level::Hospital;
  GameSession::level2 = Level2::Hospital;
  engine::SceneManager::LoadScene("PostGameAd");
}

void Score::GoToStore() {
  if (!leave_.Claim()) return;
  // Set before the load so that the menu finds the request when it starts.
  GameSession::openStoreOnMenu = true;
  engine::SceneManager::LoadScene("MenuLoader");
}

void Score::WatchAVideo() {
  if (videoRequested_) return;
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->IsRewardedAdAvailable()) return;
  // Set before the video is requested, so a callback that arrives at once can still clear it. It
  // stays set after a watched video, which blocks a second one.
  videoRequested_ = true;
  ads->ShowRewardedAd(engine::Delegate<void(bool)>::Bind<&Score::OnDoubleCoinsVideo>(this));
}

void Score::OnDoubleCoinsVideo(bool watched) {
  SetShown(doubleYourScore, false);
  if (!watched) {
    videoRequested_ = false;
    return;
  }
  if (!paid_) return;
  // Pays the whole earned sum again, daily doubling included: a base of 8 on the first win paid
  // 16, the video adds 16, and the bar shows 32. coinsEarned_ itself stays at 16.
  balance_ = CoinsManager::EarnStoredCoins(coinsEarned_);
  if (ProgressBar* bar = ProgressBar::Instance())
    bar->UpdateProgressBar(CoinsManager::Times(coinsEarned_, 2), balance_, true);
}

/*
 * Turns the match that just ended into a slot of the best-time table and keeps the labels and the
 * background in step with it. Start copies the time from AllLevel's statics and the difficulty
 * from GameSession, loads the table, and only then starts the routine that may write a new best.
 * Update reads the same table, so a new record appears without further signalling.
 */
#include "game/added/Newscore.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/core/Report.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveFiles.h"
#include "game/added/AllLevel.h"
#include "game/common/GameSession.h"
#include "game/common/Utils.h"
#include "game/frontend/PostGameAd.h"

namespace {

// NaN and the infinities fail isfinite, and 0, the timer's starting value, fails the second test.
bool IsTime(float seconds) { return std::isfinite(seconds) && seconds > 0.f; }

}  // namespace

int Newscore::DifficultyNumber(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Casual: return 1;
    case Difficulty::Easy: return 2;
    case Difficulty::Hard: return 3;
    case Difficulty::Nightmare: return 4;
    case Difficulty::Normal: return 5;
  }
  return 0;
}

// Each map takes five slots in a row: map 3 at difficulty 2 gives 5 x 2 + 1 = 11, and map 25 at
// difficulty 5 gives 124, the table's last index. The 0 that DifficultyNumber returns for an
// unlisted value is refused here.
std::optional<int> Newscore::Slot(int map, int difficulty) {
  if (map < 1 || map > 25 || difficulty < 1 || difficulty > 5) return std::nullopt;
  return 5 * (map - 1) + (difficulty - 1);
}

std::string Newscore::BestTimeText(float seconds) {
  return AllLevel::MinutesText(seconds) + ":" + AllLevel::SecondsText(seconds);
}

std::optional<int> Newscore::RecordSlot() const {
  auto map = AllLevel::PlayedMapNumber();
  return map ? Slot(*map, lvl) : std::nullopt;
}

std::vector<float> Newscore::Mended(std::vector<float> table, const char* from) {
  if (table.size() != static_cast<size_t>(kSlots)) {
    engine::Report("best times")
        .Warning("{} holds {} times, not {}; missing slots hold no time, extra ones are dropped", from, table.size(),
                 kSlots);
    table.resize(kSlots, kNoTime);
  }
  int bad = 0;
  for (float& seconds : table) {
    if (seconds != kNoTime && !IsTime(seconds)) {
      seconds = kNoTime;
      ++bad;
    }
  }
  if (bad > 0) engine::Report("best times").Warning("{} held {} slots that are no time; they now hold none", from, bad);
  return table;
}

void Newscore::Start() {
  first();
  time = AllLevel::time1 + ":" + AllLevel::time2;
  realtime = AllLevel::timer;
  lvl = DifficultyNumber(GameSession::difficulty);
  // Mended before the load, because Load2 hands this table over as the fallback and leaves it in
  // place when no save file exists.
  days = Mended(std::move(days), "the scene's table");
  Load2();
  StartRoutine(RecordAfterASecond());
}

void Newscore::first() {
  // Only the key's presence is tested, so the stored 0 still marks the first run as done.
  if (!engine::PlayerPrefs::HasKey("firstTime")) {
    engine::PlayerPrefs::SetInt("firstTime", 0);
  } else {
    spdlog::debug("It is not the first time in the game.");
  }
}

void Newscore::Load2() {
  if (!engine::SaveFiles::Exists(kSaveFile)) return;
  // A damaged file is moved aside and reported by SaveFiles, and reads as the table we hold.
  days = Mended(engine::SaveFiles::Load<float>(kSaveFile, days), kSaveFile);
}

void Newscore::Save2() {
  if (engine::SaveFiles::Save<float>(kSaveFile, days)) spdlog::debug("Savedlist");
}

engine::Routine Newscore::RecordAfterASecond() {
  co_await Bibloteka::Utils::GetDelay(1.f);
  // Without a numbered map this run has no slot; no time is recorded for it.
  auto slot = RecordSlot();
  if (!slot) co_return;
  if (!IsTime(realtime)) {
    engine::Report("best times").Warning("a match time of {} s is not recorded", realtime);
    co_return;
  }
  float& best = days[static_cast<size_t>(*slot)];
  // An empty slot holds 90000, so a first escape of 312 s replaces it and is saved. An equal time
  // changes nothing and writes no file.
  if (best > realtime) {
    best = realtime;
    Save2();
  }
}

void Newscore::test() {
  if (auto slot = RecordSlot()) final = *slot;
}

void Newscore::Update() {
  test();
  if (engine::Text* label = scorenumper.Get(); label && label->GetText() != time) label->SetText(time);
  const float best = static_cast<size_t>(final) < days.size() ? days[static_cast<size_t>(final)] : kNoTime;
  // A slot without a time leaves the label as it is, so 90000 is not shown as a result.
  if (engine::Text* label = bestscorenumber.Get(); label && best != kNoTime) {
    std::string text = BestTimeText(best);
    if (label->GetText() != text) label->SetText(std::move(text));
  }
  choseback();
}

// The picture of the map chosen before the match, as the interstitial numbered it.
void Newscore::choseback() {
  const int map = PostGameAd::lvl2;
  if (map < 1 || map > static_cast<int>(back.size())) return;
  if (engine::GameObject* picture = back[static_cast<size_t>(map - 1)].Get(); picture && !picture->ActiveSelf())
    picture->SetActive(true);
}

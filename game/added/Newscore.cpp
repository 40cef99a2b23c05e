#include "game/added/Newscore.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <cmath>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveFiles.h"
#include "game/added/AllLevel.h"
#include "game/common/GameSession.h"
#include "game/common/Utils.h"

namespace {

std::optional<int> MapOf(const std::string& text) {
  int map = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), map);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return map;
}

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

std::optional<int> Newscore::Slot(int map, int difficulty) {
  if (map < 1 || map > 25 || difficulty < 1 || difficulty > 5) return std::nullopt;
  return 5 * (map - 1) + (difficulty - 1);
}

std::string Newscore::BestTimeText(float seconds) {
  return AllLevel::TwoDigits(std::floor(seconds / 60.f)) + ":" + AllLevel::TwoDigits(std::fmod(seconds, 60.f));
}

std::optional<int> Newscore::RecordSlot() const {
  auto map = MapOf(AllLevel::lvlvl);
  return map ? Slot(*map, lvl) : std::nullopt;
}

void Newscore::Start() {
  if (!engine::PlayerPrefs::HasKey("firstTime")) {
    engine::PlayerPrefs::SetInt("firstTime", 0);
  } else {
    spdlog::debug("It is not the first time in the game.");
  }
  time = AllLevel::time1 + ":" + AllLevel::time2;
  realtime = AllLevel::timer;
  lvl = DifficultyNumber(GameSession::difficulty);
  Load2();
  StartRoutine(RecordAfterASecond());
}

void Newscore::Load2() {
  if (!engine::SaveFiles::Exists(kSaveFile)) return;
  auto saved = engine::SaveFiles::Load<float>(kSaveFile, days);
  if (saved.size() != static_cast<size_t>(kSlots)) {
    spdlog::warn("best times: {} holds {} times, not {}; the table is left as it was", kSaveFile, saved.size(), kSlots);
    return;
  }
  days = std::move(saved);
}

void Newscore::Save2() {
  if (engine::SaveFiles::Save<float>(kSaveFile, days)) spdlog::debug("Savedlist");
}

engine::Routine Newscore::RecordAfterASecond() {
  co_await Bibloteka::Utils::GetDelay(1.f);
  // Without a numbered map this run has no slot; no time is recorded for it.
  auto slot = RecordSlot();
  if (!slot || static_cast<size_t>(*slot) >= days.size()) co_return;
  if (!IsTime(realtime)) {
    spdlog::warn("best times: a match time of {} s is not recorded", realtime);
    co_return;
  }
  if (days[static_cast<size_t>(*slot)] > realtime) {
    days[static_cast<size_t>(*slot)] = realtime;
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
  if (engine::Text* label = bestscorenumber.Get(); label && best != kNoTime) {
    std::string text = BestTimeText(best);
    if (label->GetText() != text) label->SetText(std::move(text));
  }
  choseback();
}

void Newscore::choseback() {
  auto map = MapOf(AllLevel::lvlvl);
  if (!map || *map < 1 || *map > static_cast<int>(back.size())) return;
  if (engine::GameObject* picture = back[static_cast<size_t>(*map - 1)].Get(); picture && !picture->ActiveSelf())
    picture->SetActive(true);
}

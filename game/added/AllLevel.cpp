/*
 * Drives a level's music and its match clock, and turns maps and monsters into the numbers used
 * for results. Start loads the saved volume before the first Update reads the slider; from then on
 * each frame sets mute, volume and track, and advances the timer until WIN freezes it. The map
 * number is kept as text in lvlvl, which PlayedMapNumber parses back. Leaving the level saves the
 * volume again.
 */
#include "game/added/AllLevel.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveFiles.h"
#include "game/common/GameSession.h"
#include "game/common/Utils.h"
#include "game/match/PauseManager.h"
#include "game/match/Score.h"

namespace {

// The finite test also turns away NaN from a saved file.
bool IsVolume(float value) { return std::isfinite(value) && value >= 0.f && value <= 1.f; }

}  // namespace

// The numbered maps after the switch are worked out by offset, so Map1 to Map10 must stay
// consecutive in the enum: Map4 gives 16 + 3 = 19.
std::optional<int> AllLevel::MapNumber(Level level) {
  switch (level) {
    case Level::Mansion: return 1;
    case Level::HOSPITALv2: return 2;
    case Level::FOREST: return 3;
    case Level::Factory: return 4;
    case Level::Schoolv2: return 5;
    case Level::Hospital: return 6;
    case Level::garge: return 7;
    case Level::MonsterHospital: return 8;
    case Level::DesertedForest: return 9;
    case Level::MonsterCastle: return 10;
    case Level::OldVillage: return 11;
    case Level::oldcity: return 12;
    case Level::MilitaryDistrict: return 13;
    case Level::TheNewHospital: return 14;
    case Level::SkullsVillage: return 15;
    default: break;
  }
  // Map1 to Map10 are 16 to 25; Metro, School, Prison and OpenW have no number.
  if (level >= Level::Map1 && level <= Level::Map10) return 16 + (static_cast<int>(level) - static_cast<int>(Level::Map1));
  return std::nullopt;
}

std::optional<int> AllLevel::PlayedMapNumber() {
  int map = 0;
  const char* end = lvlvl.data() + lvlvl.size();
  auto [at, ec] = std::from_chars(lvlvl.data(), end, map);
  // The whole text must be a number from 1 to 25: an empty string fails to parse, "12a" stops
  // before the end, and "26" is out of range.
  if (ec != std::errc() || at != end || map < 1 || map > 25) return std::nullopt;
  return map;
}

std::optional<int> AllLevel::MonsterNumber(Enemy enemy) {
  const int value = static_cast<int>(enemy);
  switch (enemy) {
    case Enemy::Krasue: return 11;
    case Enemy::Dog: return 12;
    case Enemy::Charlie: return 13;
    case Enemy::Sandbox: return 14;
    case Enemy::Double: return 15;
    case Enemy::Custom: return std::nullopt;
    default:
      // Witch to Tovi are 1 to 10; lady onwards carry their own value (16 to 37).
      return enemy <= Enemy::Tovi ? value - static_cast<int>(Enemy::Witch) + 1 : value;
  }
}

std::string AllLevel::TwoDigits(double value) { return fmt::format("{:02}", static_cast<long>(std::round(value))); }

// Rounding down first matters because TwoDigits rounds to nearest: 119 s is 1.98 minutes and must
// read "01", not "02". For 125 s the two fields read "02" and "05".
std::string AllLevel::MinutesText(float seconds) { return TwoDigits(std::floor(seconds / 60.f)); }

std::string AllLevel::SecondsText(float seconds) { return TwoDigits(std::fmod(seconds, 60.f)); }

void AllLevel::ResetState() {
  timer = 0.f;
  time1 = time2 = "00";
  lvlvl.clear();
}

void AllLevel::Awake() { subscriptions_.Add<&AllLevel::OnWin>(Messages::WIN, this); }

void AllLevel::OnWin() {
  // Set before UpdateTimeFields, so that the session's own duration is shown without another frame
  // added to it.
  escaped_ = true;
  timer = GameSession::gameDuration;
  UpdateTimeFields();
}

void AllLevel::Start() {
  Load2();
  timer = 0.f;
  // A monster without a number, such as Custom, leaves the previous score entry as it is.
  if (auto number = MonsterNumber(GameSession::enemy)) Score::ffenemy = *number;
  StartRoutine(PlayCube4());
}

engine::Routine AllLevel::PlayCube4() {
  co_await Bibloteka::Utils::GetDelay(0.5f);
  if (engine::AudioSource* music = Music()) music->SetEnabled(true);
}

engine::AudioSource* AllLevel::Music() {
  // The found object is remembered, so the search by name is repeated only while there is none.
  if (!soundback.Get()) soundback = engine::GameObject::Find(kMusicObject);
  engine::GameObject* object = soundback.Get();
  auto* music = object ? object->GetComponent<engine::AudioSource>() : nullptr;
  if (!music)
    engine::Report(*this).Once("music").Warning("no object named \"{}\" with an audio source; the level plays no music",
                                                kMusicObject);
  return music;
}

float AllLevel::SliderValue() {
  if (engine::Slider* slider = gg.Get()) return slider->Value();
  engine::Report(*this).Once("slider").Warning("no music slider is set; the music plays at {}", valueof);
  return valueof;
}

void AllLevel::Update() {
  engine::AudioSource* music = Music();
  if (music) {
    gh(*music);
    music->volume = SliderValue();
  }
  // Called even without a music source, because it also records the map number in lvlvl.
  enemtlvl(music);
  UpdateTimeFields();
}

void AllLevel::gh(engine::AudioSource& music) {
  if (!pause_.Get()) pause_ = engine::FindObjectOfType<PauseManager>();
  const PauseManager* pause = pause_.Get();
  // With no pause manager in the level the music is never muted here.
  music.mute = pause && pause->IsPaused();
}

void AllLevel::enemtlvl(engine::AudioSource* music) {
  // The map really played: the level's set-up turns many maps into `Hospital` for its rules,
  // but each keeps its own music and best-time slot.
  // A map without a number (Metro, School) keeps the last number for the results, but not that
  // map's music: the music object's own clip is its track.
  const std::optional<int> played = MapNumber(static_cast<Level>(GameSession::level2));
  if (played) lvlvl = std::to_string(*played);
  std::optional<int> entry;
  if (prison) {
    entry = kPrisonTrack;
  } else if (played) {
    // Tracks are stored from index 0 while maps count from 1, so Factory, map 4, plays entry 3.
    // The prison flag wins over this, though lvlvl still takes the map's number.
    entry = *played - 1;
  }
  if (!entry || !music) return;
  const auto index = static_cast<size_t>(*entry);
  if (index >= allaudio.size() || !allaudio[index]) {
    engine::Report(*this)
        .Once("track " + std::to_string(*entry))
        .Warning("no track {} is set; the music object keeps its clip", *entry + 1);
    return;
  }
  // This runs every frame, and without the test the track would start over each time.
  if (music->clip == allaudio[index]) return;
  music->clip = allaudio[index];
  // A source that is still disabled, as it may be until PlayCube4 enables it, gets the clip but no
  // Play call.
  if (music->IsActiveAndEnabled()) music->Play();
}

void AllLevel::UpdateTimeFields() {
  if (!escaped_) timer += engine::Time::DeltaTime();
  time1 = MinutesText(timer);
  time2 = SecondsText(timer);
  spdlog::trace("{0}:{1}", time1, time2);
}

void AllLevel::Load2() {
  // Set before the file is looked for, so that a player with no saved volume yet still gets one
  // written by OnDisable.
  loaded_ = true;
  if (!engine::SaveFiles::Exists(kSaveFile)) return;
  // A damaged file is moved aside and reported by SaveFiles, and reads as no list.
  const auto saved = engine::SaveFiles::Load<float>(kSaveFile, {});
  // The file must hold exactly one value, the form Save2 writes; anything else leaves valueof and
  // the slider unchanged.
  if (saved.size() != 1 || !IsVolume(saved[0])) {
    engine::Report("level music").Warning("{} holds no volume between 0 and 1; the slider keeps its value", kSaveFile);
    return;
  }
  valueof = saved[0];
  if (engine::Slider* slider = gg.Get()) slider->SetValue(valueof);
}

void AllLevel::Save2() {
  // Without a slider the last known volume is written back.
  if (engine::Slider* slider = gg.Get()) valueof = slider->Value();
  if (engine::SaveFiles::Save<float>(kSaveFile, {valueof})) spdlog::debug("Savedlist");
}

void AllLevel::OnDisable() {
  // A level left before its first frame never read the file: its scene value is no choice of the player's.
  if (loaded_) Save2();
}

#include "game/added/AllLevel.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveFiles.h"
#include "game/common/GameSession.h"
#include "game/common/Utils.h"
#include "game/match/PauseManager.h"
#include "game/match/Score.h"

namespace {

bool IsVolume(float value) { return std::isfinite(value) && value >= 0.f && value <= 1.f; }

}  // namespace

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
    case Level::Metro:
    case Level::School:
    case Level::Prison:
    case Level::OpenW: return std::nullopt;
    default: return 16 + (static_cast<int>(level) - static_cast<int>(Level::Map1));  // Map1 to Map10
  }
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

void AllLevel::Start() {
  Load2();
  timer = 0.f;
  if (auto number = MonsterNumber(GameSession::enemy)) Score::ffenemy = *number;
  StartRoutine(PlayCube4());
}

engine::Routine AllLevel::PlayCube4() {
  co_await Bibloteka::Utils::GetDelay(0.5f);
  if (engine::AudioSource* music = Music()) music->SetEnabled(true);
}

engine::AudioSource* AllLevel::Music() {
  if (!soundback.Get()) soundback = engine::GameObject::Find(kMusicObject);
  engine::GameObject* object = soundback.Get();
  return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}

void AllLevel::Update() {
  engine::AudioSource* music = Music();
  if (music) {
    auto* pause = engine::FindObjectOfType<PauseManager>();
    music->mute = pause && pause->IsPaused();
    if (engine::Slider* slider = gg.Get()) music->volume = slider->Value();
  }
  enemtlvl();
  UpdateTimeFields();
}

void AllLevel::enemtlvl() {
  if (auto number = MapNumber(GameSession::level)) lvlvl = std::to_string(*number);
  int entry = -1;
  if (prison) {
    entry = kPrisonTrack;
  } else if (!lvlvl.empty()) {
    entry = std::stoi(lvlvl) - 1;
  }
  // Without a numbered map yet the music object keeps its own clip.
  if (entry < 0 || entry == clipShown_) return;
  engine::AudioSource* music = Music();
  if (!music) return;
  if (entry >= static_cast<int>(allaudio.size()) || !allaudio[static_cast<size_t>(entry)]) {
    if (clipShown_ != -2) spdlog::warn("level music: no track {} is set; the music object keeps its clip", entry + 1);
    clipShown_ = -2;
    return;
  }
  music->clip = allaudio[static_cast<size_t>(entry)];
  if (music->IsActiveAndEnabled()) music->Play();
  clipShown_ = entry;
}

void AllLevel::UpdateTimeFields() {
  timer += engine::Time::DeltaTime();
  time1 = TwoDigits(std::floor(timer / 60.f));
  time2 = TwoDigits(std::fmod(timer, 60.f));
  spdlog::trace("{0}:{1}", time1, time2);
}

void AllLevel::Load2() {
  if (!engine::SaveFiles::Exists(kSaveFile)) return;
  const auto saved = engine::SaveFiles::Load<float>(kSaveFile, {});
  if (saved.size() != 1 || !IsVolume(saved[0])) {
    spdlog::warn("level music: {} holds no volume between 0 and 1; the slider keeps its value", kSaveFile);
    return;
  }
  valueof = saved[0];
  if (engine::Slider* slider = gg.Get()) slider->SetValue(valueof);
}

void AllLevel::Save2() {
  if (engine::Slider* slider = gg.Get()) valueof = slider->Value();
  if (engine::SaveFiles::Save<float>(kSaveFile, {valueof})) spdlog::debug("Savedlist");
}

void AllLevel::OnDisable() { Save2(); }

/*
 * Reads, checks, stores and applies the player's options. The volume, sensitivity and brightness
 * getters return a value within range and leave a copy in GameSession; their setters check the
 * same range, then update both the session and PlayerPrefs. Setters also pass the value to audio,
 * shader, clock or renderer where one of these uses it. ApplyAll does this for the stored options
 * together.
 */
#include "game/frontend/GameOptions.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Shader.h"
#include "engine/audio/Audio.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "game/common/GameSession.h"
#include "game/frontend/QualityLevels.h"

namespace GameOptions {
namespace {

// `value` when it is a number from `low` to `high`; else the nearest such, said once.
float Checked(std::string_view what, float value, float low, float high, float fallback) {
  if (std::isfinite(value) && value >= low && value <= high) return value;
  // A finite value moves to the nearer limit, so 1.3 for a volume becomes 1; NaN and the
  // infinities have no usable nearest value and take the fallback.
  const float safe = std::isfinite(value) ? std::clamp(value, low, high) : fallback;
  engine::Report("options").Warning("{} {} is not between {} and {}; using {}", what, value, low, high, safe);
  return safe;
}

float StoredFloat(std::string_view key, float fallback) { return engine::PlayerPrefs::GetFloat(key, fallback); }

}  // namespace

float MusicVolume() {
  // A stored volume wins over the session's on every call; the session's value counts only while
  // nothing is stored, and the default only when both are missing.
  if (!GameSession::musicVolume || engine::PlayerPrefs::HasKey(kMusicVolumeKey))
    GameSession::musicVolume = StoredFloat(kMusicVolumeKey, GameSession::musicVolume.value_or(kDefaultVolume));
  GameSession::musicVolume = Checked("music volume", *GameSession::musicVolume, 0.f, 1.f, kDefaultVolume);
  return *GameSession::musicVolume;
}

void SetMusicVolume(float volume) {
  volume = Checked("music volume", volume, 0.f, 1.f, kDefaultVolume);
  GameSession::musicVolume = volume;
  engine::PlayerPrefs::SetFloat(kMusicVolumeKey, volume);
  engine::Audio::Groups().SetPlaylistVolume(volume);
}

float EffectsVolume() {
  // Until the player moves the effects slider, the effects follow the music's stored volume,
  // which set both before the two had keys of their own.
  const float volume = engine::PlayerPrefs::HasKey(kEffectsVolumeKey) ? StoredFloat(kEffectsVolumeKey, kDefaultVolume)
                                                                      : MusicVolume();
  // The session's copy is only written here, never read as a source: the volume is worked out from
  // storage on each call.
  GameSession::newsound = Checked("effects volume", volume, 0.f, 1.f, kDefaultVolume);
  return *GameSession::newsound;
}

void SetEffectsVolume(float volume) {
  volume = Checked("effects volume", volume, 0.f, 1.f, kDefaultVolume);
  GameSession::newsound = volume;
  engine::PlayerPrefs::SetFloat(kEffectsVolumeKey, volume);
  engine::Audio::Groups().SetMasterVolume(volume);
}

void ApplyVolumes() {
  engine::Audio::Groups().SetPlaylistVolume(MusicVolume());
  engine::Audio::Groups().SetMasterVolume(EffectsVolume());
}

float Sensitivity() {
  // Unlike the volumes, this is read from storage only while the session has no value; afterwards
  // the session's copy holds, which is why the setter has to update both.
  if (!GameSession::sensitivity) GameSession::sensitivity = StoredFloat(kSensitivityKey, kDefaultSensitivity);
  GameSession::sensitivity = Checked("look sensitivity", *GameSession::sensitivity, 0.f, 100.f, kDefaultSensitivity);
  return *GameSession::sensitivity;
}

void SetSensitivity(float sensitivity) {
  sensitivity = Checked("look sensitivity", sensitivity, 0.f, 100.f, kDefaultSensitivity);
  GameSession::sensitivity = sensitivity;
  engine::PlayerPrefs::SetFloat(kSensitivityKey, sensitivity);
}

float Brightness() {
  if (!GameSession::brightness) GameSession::brightness = StoredFloat(kBrightnessKey, 0.f);
  // The corrected value goes back into the session, so later calls find it in range.
  GameSession::brightness = Checked("brightness", *GameSession::brightness, kMinBrightness, kMaxBrightness, 0.f);
  return *GameSession::brightness;
}

void SetBrightness(float brightness) {
  brightness = Checked("brightness", brightness, kMinBrightness, kMaxBrightness, 0.f);
  GameSession::brightness = brightness;
  engine::PlayerPrefs::SetFloat(kBrightnessKey, brightness);
  // The shader keeps its own global value, so storing the number alone would not change the
  // picture.
  engine::Shader::SetGlobalFloat(kShaderBrightness, brightness);
}

int FrameRateChoice() {
  const int choice = engine::PlayerPrefs::GetInt(kFramesKey, 1);
  // Callers use choice - 1 as an index into kFrameRates, so nothing outside 1 to its size may be
  // returned.
  if (choice >= 1 && choice <= static_cast<int>(kFrameRates.size())) return choice;
  engine::Report("options").Warning("frame-rate choice {} is no button; using 1", choice);
  return 1;
}

void SetFrameRateChoice(int choice) {
  if (choice < 1 || choice > static_cast<int>(kFrameRates.size())) {
    engine::Report("options").Warning("frame-rate choice {} is no button; the frame rate stays", choice);
    return;
  }
  engine::PlayerPrefs::SetInt(kFramesKey, choice);
  // Choices count from 1, so choice 1 takes kFrameRates[0].
  engine::Time::SetTargetFrameRate(kFrameRates[static_cast<size_t>(choice - 1)]);
}

int Quality() { return engine::PlayerPrefs::GetInt(kQualityKey, 1); }

void SetQuality(int quality) {
  engine::PlayerPrefs::SetInt(kQualityKey, quality);
  const QualityLevel* level = FindQualityLevel(quality);
  if (!level) {
    engine::Report("options").Warning("quality {} is no level; the render settings stay", quality);
    return;
  }
  // Replaces the render settings as a whole with those of the level.
  engine::RenderQuality::Current() = level->render;
  spdlog::info("Quality settings set to '{}'", level->name);
}

void ApplyAll() {
  ApplyVolumes();
  engine::Shader::SetGlobalFloat(kShaderBrightness, Brightness());
  const int frameRate = kFrameRates[static_cast<size_t>(FrameRateChoice() - 1)];
  engine::Time::SetTargetFrameRate(frameRate);
  const QualityLevel* level = FindQualityLevel(Quality());
  // A stored quality that matches no level leaves the render settings untouched, and the log line
  // below then says "as it was".
  if (level) engine::RenderQuality::Current() = level->render;
  // The getters are called again here, so the line shows the checked values and not the raw stored
  // ones. A frame rate of 0 or less is reported as the screen's own.
  spdlog::info("options in force: music {:.2f}, effects {:.2f}, look sensitivity {:.1f}, brightness {:.2f}, frame limit {}, "
               "quality {}, language {}",
               MusicVolume(), EffectsVolume(), Sensitivity(), Brightness(),
               frameRate > 0 ? fmt::format("{} fps", frameRate) : std::string("the screen's"),
               level ? level->name : std::string_view("as it was"), engine::Localization::CurrentLanguage());
}

}  // namespace GameOptions

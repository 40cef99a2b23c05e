#pragma once
// The player's options, one owner for their keys, defaults and checks: each is read from the
// run's cache in GameSession, else from the preferences, else its default, and applied at once.
// A stored value outside its range is logged and replaced by the nearest good one, so a damaged
// preference file never mutes the game or blinds the screen. ApplyAll puts every stored option
// in force before the first frame of a run.
#include <array>
#include <string_view>

namespace GameOptions {

inline constexpr std::string_view kMusicVolumeKey = "musicVolume";
inline constexpr std::string_view kEffectsVolumeKey = "effectsVolume";
inline constexpr std::string_view kSensitivityKey = "sensitivity";
inline constexpr std::string_view kBrightnessKey = "brightness";
inline constexpr std::string_view kFramesKey = "frames";
inline constexpr std::string_view kQualityKey = "quality";
inline constexpr std::string_view kShaderBrightness = "_ShaderBrightness";

inline constexpr float kDefaultVolume = 0.3f;
inline constexpr float kDefaultSensitivity = 5.f;
inline constexpr float kMinBrightness = -0.5f;
inline constexpr float kMaxBrightness = 1.f;

// The frame-rate buttons, 1-based as stored under "frames": frames a second, 0 for the
// screen's own rate (no limit of ours).
inline constexpr std::array<int, 4> kFrameRates{0, 30, 60, 120};

// Volumes are fractions from 0 to 1. The music follows the playlist volume; the effects scale
// every other sound. The effects start from the music's stored volume until set on their own.
float MusicVolume();
void SetMusicVolume(float volume);
float EffectsVolume();
void SetEffectsVolume(float volume);
void ApplyVolumes();

float Sensitivity();
void SetSensitivity(float sensitivity);

// Added to the light that reaches the eye: 0 leaves the scenes as lit, 1 doubles it.
float Brightness();
void SetBrightness(float brightness);

// The 1-based frame-rate button and what it limits the window to (0: no limit).
int FrameRateChoice();
void SetFrameRateChoice(int choice);

// Quality buttons 1 to 6 as stored under "quality".
int Quality();
void SetQuality(int quality);

void ApplyAll();

}  // namespace GameOptions

#pragma once
// Placed in the level scenes: plays the current map's track on the "MainMusic" object at the
// volume of the in-level music slider (kept in a save file between runs), mutes it while the
// game is paused, and counts the match time until the escape, whose time (WIN) it keeps. The
// time and the map's number outlive the level in statics, for the best-time panel of the
// results; the monster's picture number goes to the win screen as the level starts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "game/common/CustomSingleton.h"
#include "game/common/Enemy.h"
#include "game/common/GameState.h"
#include "game/common/Level.h"
#include "game/common/Subscriptions.h"

class PauseManager;

class AllLevel : public CustomSingleton<AllLevel> {
 public:
  static constexpr const char* kSaveFile = "/savedGame9999zxzx.gd";
  static constexpr const char* kMusicObject = "MainMusic";
  static constexpr int kPrisonTrack = 15;  // the prison plays the sixteenth track

  static inline float timer = 0.f;          // seconds of this match
  static inline std::string time1 = "00";   // whole minutes, "00"
  static inline std::string time2 = "00";   // seconds of the minute, "00" (rounded: "60" is possible)
  static inline std::string lvlvl;          // map number "1" to "25"; empty until a numbered map is played

  engine::Ref<engine::Slider> gg;                 // the in-level music volume, 0 to 1
  std::vector<std::optional<engine::AudioClip>> allaudio;  // entry k - 1: the track of map k
  bool prison = false;
  engine::Ref<engine::GameObject> soundback;      // the music object
  float valueof = 0.3f;                           // last slider value

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void Load2();
  void Save2();

  // "1" to "25" for the numbered maps; nothing for Metro, School, Prison and OpenW.
  static std::optional<int> MapNumber(Level level);
  // The map number that `lvlvl` holds; nothing while it holds none.
  static std::optional<int> PlayedMapNumber();
  // The win screen's picture number; nothing for Custom, which keeps the last one.
  static std::optional<int> MonsterNumber(Enemy enemy);
  // A number in the format "00": rounded to the nearest whole, at least two digits.
  static std::string TwoDigits(double value);
  // "mm" and "ss" of `seconds` as the format "00" writes them ("00" and "60" for 59.6 s).
  static std::string MinutesText(float seconds);
  static std::string SecondsText(float seconds);

 private:
  // The statics of a fresh run.
  static void ResetState();
  static inline const bool stateResetRegistered_ = RegisterGameStateReset(&ResetState);

  engine::Routine PlayCube4();
  void gh(engine::AudioSource& music);
  void enemtlvl(engine::AudioSource* music);
  void UpdateTimeFields();
  // The escape began: its time is the match's, and the sequence after it is not.
  void OnWin();
  engine::AudioSource* Music();
  float SliderValue();

  engine::Ref<PauseManager> pause_;
  bool loaded_ = false;  // Load2 ran: before it, saving would replace the player's volume
  bool escaped_ = false;
  Subscriptions subscriptions_;
};

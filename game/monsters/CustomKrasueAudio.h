#pragma once
// The voice part of the custom monster's editor: records 3 s from the default microphone, lets
// the player hear it back, and hands it to the level through PersistentCustomKrasueAudio and
// the "CustomKrasue" sound group. While it records, nothing else in the window can be used.
// Without a microphone the record button says so and nothing else changes.
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/common/CustomSingleton.h"

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace engine

class CustomKrasueAudio : public CustomSingleton<CustomKrasueAudio> {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr float kLeadIn = 0.5f;      // seconds between the tap and the recording
  static constexpr float kBlinkPeriod = 0.3f;  // seconds
  static constexpr const char* kNoMicrophone = "No microphone";

  std::optional<engine::AudioClip> audioClip;
  engine::Ref<engine::Button> playStopButton;
  engine::Ref<engine::Image> play;
  engine::Ref<engine::Image> stop;
  engine::Ref<engine::Button> recordButton;
  engine::Ref<engine::Image> record;
  engine::Ref<engine::Image> recordingInProgress;
  engine::Ref<engine::Text> recordButtonText;  // says when there is no microphone
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Text> playButtonText;
  engine::Ref<engine::GameObject> progressBar;
  engine::Ref<engine::Image> progressBarImage;
  int recordingTime = 3;  // seconds
  double lastBlink = 0.0;
  double timeWhenRecordingStarted = 0.0;
  double timeWhenPreviewStarted = 0.0;
  bool isPreviewPlaying = false;
  bool isRecordingInProgress = false;
  std::string soundGroupName = "CustomKrasue";
  std::string soundVartiationName = "customSound";

  void RecordVoice();
  void ToggleSound();
  void TurnOffPreview();
  void ActivatePreviewButton(bool active);

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Register(engine::ComponentRegistry& registry);

 private:
  engine::Routine Record();
  void LockForRecording(bool locked);
  void ShowProgress(double since);
};

/*
 * Records a voice clip from the microphone and plays it back as a preview through a sound group.
 * RecordVoice locks the window and starts the Record routine, which waits, records, adds the clip
 * to the group and unlocks the window on both its failing and its normal way out. ToggleSound
 * starts and stops the preview. Update drives the progress bar for both from realtime stamps, with
 * isRecordingInProgress and isPreviewPlaying telling it what to draw.
 */
#include "game/monsters/CustomKrasueAudio.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monsters/PersistentCustomKrasueAudio.h"

namespace {
constexpr engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// Switches the image's whole object, and accepts null for an image the scene does not set.
void Show(engine::Image* image, bool shown) {
  if (image) image->GetGameObject().SetActive(shown);
}
}  // namespace

void CustomKrasueAudio::Register(engine::ComponentRegistry& registry) {
  registry.Register<CustomKrasueAudio>("CustomKrasueAudio")
      .Field("playStopButton", &CustomKrasueAudio::playStopButton)
      .Field("play", &CustomKrasueAudio::play)
      .Field("stop", &CustomKrasueAudio::stop)
      .Field("recordButton", &CustomKrasueAudio::recordButton)
      .Field("record", &CustomKrasueAudio::record)
      .Field("recordingInProgress", &CustomKrasueAudio::recordingInProgress)
      .Field("recordButtonText", &CustomKrasueAudio::recordButtonText)
      .Field("playButton", &CustomKrasueAudio::playButton)
      .Field("playButtonText", &CustomKrasueAudio::playButtonText)
      .Field("progressBar", &CustomKrasueAudio::progressBar)
      .Field("progressBarImage", &CustomKrasueAudio::progressBarImage)
      .Field("recordingTime", &CustomKrasueAudio::recordingTime);
}

void CustomKrasueAudio::Awake() {
  engine::ListenToClicks(recordButton, engine::Delegate<void()>::Bind<&CustomKrasueAudio::RecordVoice>(this));
  engine::ListenToClicks(playStopButton, engine::Delegate<void()>::Bind<&CustomKrasueAudio::ToggleSound>(this));
}

void CustomKrasueAudio::Start() {
  // The preview stays disabled until a recording has given it a clip.
  ActivatePreviewButton(false);
  if (progressBar) progressBar->SetActive(false);
}

void CustomKrasueAudio::RecordVoice() {
  if (isRecordingInProgress || engine::SceneManager::GetActiveScene().Name() != "Menu") return;
  // The desktop's stand-in for the permission: a microphone to record from.
  if (engine::Microphone::Devices().empty()) {
    if (recordButtonText) recordButtonText->SetText(kNoMicrophone);
    engine::EventLog::Write("custom voice", {{"event", "no microphone"}});
    return;
  }
  // The lock is taken here and not in the routine, which first waits for the lead-in; a second tap
  // during that wait would otherwise start another recording.
  LockForRecording(true);
  engine::Audio::Groups().StopGroup("Menu");
  // The old variation leaves the group before the new one is recorded, so the preview does not
  // choose between the two.
  engine::Audio::Groups().RemoveVariation(soundGroupName, soundVartiationName);
  // Emptying the clip also matters if the microphone fails to start: unlocking then finds no clip
  // and keeps the preview disabled.
  audioClip.reset();
  StartRoutine(Record());
}

engine::Routine CustomKrasueAudio::Record() {
  co_await engine::WaitForSeconds{kLeadIn};
  audioClip = engine::Microphone::Start("", false, recordingTime, kFrequency);
  if (!audioClip) {
    // The microphone went away since the tap: the window is as it was, and says why.
    if (recordButtonText) recordButtonText->SetText(kNoMicrophone);
    LockForRecording(false);
    co_return;
  }
  if (PersistentCustomKrasueAudio* holder = PersistentCustomKrasueAudio::Instance())
    holder->SetCustomKrasueSound(audioClip);
  Show(recordingInProgress.Get(), true);
  if (progressBar) progressBar->SetActive(true);
  timeWhenRecordingStarted = engine::Time::RealtimeSinceStartup();
  engine::EventLog::Write("custom voice", {{"event", "recording"}, {"seconds", recordingTime}});
  // Waiting kLeadIn longer than the recording gives it time to run out before the clip is added to
  // the group.
  co_await engine::WaitForSeconds{static_cast<float>(recordingTime) + kLeadIn};
  if (progressBar) progressBar->SetActive(false);
  engine::Audio::Groups().AddVariation(soundGroupName, soundVartiationName, *audioClip, 1.f, 1);
  LockForRecording(false);
  engine::EventLog::Write("custom voice", {{"event", "recorded"}, {"frames", audioClip->Frames()}});
}

// Locked: nothing but the recording can be used; unlocked: the window as after a recording.
void CustomKrasueAudio::LockForRecording(bool locked) {
  isRecordingInProgress = locked;
  if (recordButton) recordButton->SetInteractable(!locked);
  Show(record.Get(), !locked);
  // Locking does not show the recording sign, since Record does that once the microphone has
  // started; unlocking only has to hide it.
  if (!locked) Show(recordingInProgress.Get(), false);
  // The preview needs both an unlocked window and a clip, so it stays grey after a failed start.
  ActivatePreviewButton(!locked && audioClip.has_value());
  if (playButton) playButton->SetInteractable(!locked);
  if (playButtonText) playButtonText->SetColor(locked ? kGrey : kWhite);
}

void CustomKrasueAudio::Update() {
  const double now = engine::Time::RealtimeSinceStartup();
  // The recording flag is already set during the lead-in, when the time stamp is still an old one.
  // Record switches the bar on and takes the new stamp without a wait between them, so the bar is
  // tested as well.
  if (isRecordingInProgress && progressBar && progressBar->ActiveSelf()) {
    ShowProgress(timeWhenRecordingStarted);
    // Each time kBlinkPeriod has passed, the sign flips between shown and hidden.
    if (now - lastBlink > kBlinkPeriod && recordingInProgress) {
      Show(recordingInProgress.Get(), !recordingInProgress->GetGameObject().ActiveSelf());
      lastBlink = now;
    }
  }
  if (isPreviewPlaying) {
    ShowProgress(timeWhenPreviewStarted);
    // The preview is ended by the clock, once the full recording time has gone by.
    if (now - timeWhenPreviewStarted > recordingTime) TurnOffPreview();
  }
}

void CustomKrasueAudio::ShowProgress(double since) {
  // The fill is the elapsed share of the recording time: 2.5 seconds out of 10 give 0.25. It
  // passes 1 during the extra wait at the end of a recording.
  if (progressBarImage)
    progressBarImage->SetFillAmount(static_cast<float>((engine::Time::RealtimeSinceStartup() - since) / recordingTime));
}

void CustomKrasueAudio::ToggleSound() {
  // The audio group itself is asked whether it is playing, so a tap stops whatever sounds there,
  // and otherwise starts the preview.
  if (engine::Audio::Groups().IsPlaying(soundGroupName)) {
    TurnOffPreview();
    return;
  }
  if (progressBar) progressBar->SetActive(true);
  timeWhenPreviewStarted = engine::Time::RealtimeSinceStartup();
  isPreviewPlaying = true;
  engine::Audio::Groups().StopGroup("Menu");
  engine::Audio::Groups().Play(soundGroupName);
  Show(play.Get(), false);
  Show(stop.Get(), true);
}

void CustomKrasueAudio::TurnOffPreview() {
  // Reached both by a tap and by the time limit in Update; clearing the flag stops Update from
  // drawing the progress any further.
  isPreviewPlaying = false;
  engine::Audio::Groups().StopGroup(soundGroupName);
  Show(play.Get(), true);
  Show(stop.Get(), false);
  if (progressBar) progressBar->SetActive(false);
}

void CustomKrasueAudio::ActivatePreviewButton(bool active) {
  // Enabled or not, the button goes back to its play picture. Both pictures are tinted, so the
  // hidden one has the right colour when ToggleSound swaps them.
  Show(play.Get(), true);
  Show(stop.Get(), false);
  if (playStopButton) playStopButton->SetInteractable(active);
  for (engine::Image* image : {play.Get(), stop.Get()})
    if (image) image->SetColor(active ? kWhite : kGrey);
}

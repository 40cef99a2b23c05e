/*
 * Keeps the table of live voices and turns it, once a frame, into gains, pitches and positions for
 * a backend. Play adds a voice under a fresh id, the setters mostly change stored state, and
 * Render works that state out against one listener pose, advances the backend and drops the voices
 * that ended. Pauses and seeks go to the backend at once, while settings, bus gains and the master
 * volume wait for the next Render. InstallAudio picks the backend and loads the sound groups after
 * the service is in place.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/OpenAL.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Pitches the device takes without complaint, and that keep a clip's end in sight.
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 4.f;

// The first folder holding `path`; the content folder when none does, so the failure names it.
std::filesystem::path ClipFile(const AudioOptions& options, std::string_view path) {
  // The error code overloads make a failed lookup count as "not there" instead of throwing. With
  // generated folders A and B and a clip only in B, A is passed over and B's path is returned; a
  // copy in the content folder beats both.
  std::error_code ec;
  for (const auto& folder : options.generatedFolders)
    if (!std::filesystem::exists(options.contentFolder / path, ec) && std::filesystem::exists(folder / path, ec))
      return folder / path;
  return options.contentFolder / path;
}

}  // namespace

AudioService::AudioService(std::unique_ptr<AudioBackend> backend, std::unique_ptr<CaptureBackend> capture,
                           AudioOptions options)
    : options_(std::move(options)), backend_(std::move(backend)), recorder_(std::move(capture)) {}

AudioService::~AudioService() = default;

std::unique_ptr<AudioService> AudioService::MakeHeadless(Runtime& /*runtime*/) {
  // The empty groupsFile replaces the option's default path.
  return std::make_unique<AudioService>(std::make_unique<HeadlessBackend>(), std::make_unique<FakeCapture>(),
                                        AudioOptions{.groupsFile = {}});
}

std::optional<AudioClip> AudioService::LoadClip(std::string_view path) {
  // The map's transparent comparator finds a string_view without building a string. An entry may
  // hold nullopt, which is a load that failed: it is returned as it is, so the file is not tried
  // again.
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  auto clip = AudioClip::LoadFile(ClipFile(options_, path), std::string(path));
  clips_.emplace(std::string(path), clip);
  return clip;
}

std::optional<VoiceId> AudioService::Play(const AudioClip& clip, const VoiceSettings& settings, AudioBus bus,
                                          VoicePlace place, SoundName name) {
  Voice voice{.clip = clip, .settings = settings, .bus = bus, .anchor = place.anchor, .follow = place.follow};
  if (place.anchor) {
    voice.placed = true;
    voice.position = place.anchor->Position();
  }
  // The id is used up even if the backend refuses the voice, and in that case nothing is stored or
  // logged.
  const VoiceId id = nextVoice_++;
  if (!backend_->Start(id, clip, MixOf(voice, CurrentListener()))) return std::nullopt;
  // The backend has only just learnt of this voice, so a pause of the whole service has to be
  // passed on here.
  if (paused_) backend_->SetPaused(id, true);
  voices_.emplace(id, std::move(voice));
  // Sound can be followed without a device: headless runs log what a player would hear.
  EventLog::Write("sound", {{"group", name.group},
                            {"variation", name.variation},
                            {"clip", clip.Name()},
                            {"object", place.anchor ? PathOf(place.anchor->GetGameObject()) : ""}});
  return id;
}

void AudioService::Configure(VoiceId id, const VoiceSettings& settings) {
  // Only stored: the backend hears of it when the next Render mixes the voice.
  if (auto it = voices_.find(id); it != voices_.end()) it->second.settings = settings;
}

void AudioService::Stop(VoiceId id) {
  // Erasing first tells whether the id is live, so a stale one never reaches the backend.
  if (voices_.erase(id) > 0) backend_->Stop(id);
}

void AudioService::SetPaused(VoiceId id, bool paused) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  // The voice's own pause is kept apart from the service's. A voice paused by itself stays paused
  // when the whole service resumes, as either flag is enough to hold it.
  it->second.paused = paused;
  backend_->SetPaused(id, paused || paused_);
}

void AudioService::Seek(VoiceId id, double seconds) {
  if (voices_.contains(id)) backend_->Seek(id, seconds);
}

VoiceState AudioService::State(VoiceId id) const {
  return voices_.contains(id) ? backend_->State(id) : VoiceState::Stopped;
}

double AudioService::Time(VoiceId id) const { return voices_.contains(id) ? backend_->Time(id) : 0.0; }

void AudioService::SetBusGain(AudioBus bus, float gain) {
  buses_[static_cast<size_t>(bus)].gain = Mathf::Clamp01(gain);
}

void AudioService::SetBusMuted(AudioBus bus, bool muted) { buses_[static_cast<size_t>(bus)].muted = muted; }

void AudioService::AddListener(AudioListener& listener) {
  // Removing first keeps a listener from being listed twice, and moves one that is added again to
  // the end, where the newest stands.
  RemoveListener(listener);
  listeners_.emplace_back(&listener);
}

void AudioService::RemoveListener(AudioListener& listener) {
  std::erase_if(listeners_, [&](const Ref<AudioListener>& ref) { return !ref || ref.Get() == &listener; });
}

void AudioService::SetMasterVolume(float volume) { masterVolume_ = Mathf::Clamp01(volume); }

void AudioService::SetPaused(bool paused) {
  paused_ = paused;
  for (const auto& [id, voice] : voices_) backend_->SetPaused(id, voice.paused || paused_);
}

ListenerPose AudioService::CurrentListener() const {
  // Back to front, so the newest listener wins; references whose listener is gone are passed over.
  for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
    if (const AudioListener* listener = it->Get())
      return {listener->GetTransform().Position(), listener->GetTransform().Rotation()};
  return {};
}

// Volume 0.8 on a bus with gain 0.5 gives 0.4, before any distance gain. A negative volume counts
// as 0, and a pitch of 0 or below is raised to 0.05. A placed voice moves from the listener
// towards its own position by spatialBlend: 0 leaves it at the listener, 1 puts it where it is.
VoiceMix AudioService::MixOf(const Voice& voice, const ListenerPose& listener) const {
  const Bus& bus = buses_[static_cast<size_t>(voice.bus)];
  VoiceMix mix{.gain = bus.muted ? 0.f : std::max(voice.settings.volume, 0.f) * bus.gain,
               .pitch = std::clamp(voice.settings.pitch, kMinPitch, kMaxPitch),
               .loop = voice.settings.loop,
               .position = listener.position};
  if (voice.placed) {
    const SpatialSettings& spatial = voice.settings.spatial;
    mix.gain *= SpatialGain(Vector3::Distance(voice.position, listener.position), spatial);
    mix.position = Vector3::Lerp(listener.position, voice.position, spatial.spatialBlend);
  }
  return mix;
}

void AudioService::Render() {
  // Taken once, so every voice of the frame is mixed against the same pose.
  const ListenerPose listener = CurrentListener();
  backend_->SetListener(listener, masterVolume_);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    // A voice that does not follow keeps the position Play gave it. One that follows ends with its
    // anchor, and the iterator then comes from erase, so the increment below must be skipped.
    if (voice.follow) {
      const Transform* anchor = voice.anchor.Get();
      if (!anchor) {
        backend_->Stop(it->first);
        it = voices_.erase(it);
        continue;
      }
      voice.position = anchor->Position();
    }
    backend_->SetMix(it->first, MixOf(voice, listener));
    ++it;
  }
  // Sound keeps real time: a time scale of 0 does not hold it (the game's pause mutes it).
  const float seconds = Runtime::Current().GetClock().unscaledDeltaTime;
  backend_->Advance(seconds);
  // After Advance, so that a clip that played out during this step is dropped in the same frame.
  Reap();
  recorder_.Pump(seconds);
}

void AudioService::Reap() {
  std::erase_if(voices_, [this](const auto& entry) {
    // Paused voices are not Stopped, so they stay. The backend is told to stop an ended voice too,
    // which makes it forget the id.
    if (backend_->State(entry.first) != VoiceState::Stopped) return false;
    backend_->Stop(entry.first);
    return true;
  });
}

AudioService& InstallAudio(Runtime& runtime, AudioMode mode, AudioOptions options) {
  std::unique_ptr<AudioBackend> backend;
  std::unique_ptr<CaptureBackend> capture;
  if (mode == AudioMode::Device) {
    backend = OpenDeviceBackend(options.device);
    if (!backend) Report().Warning("no audio device: running silent");
    capture = MakeDeviceCapture();
  } else {
    capture = std::make_unique<FakeCapture>();
  }
  // Reached both in headless mode and when no device opened; in the second case the device capture
  // chosen above is kept.
  if (!backend) backend = std::make_unique<HeadlessBackend>();
  // Worked out before options is moved into the service. The empty case is tested apart because
  // joining an empty path to a folder still gives a path that is not empty, and the load below
  // would then go ahead.
  const std::filesystem::path groupsFile =
      options.groupsFile.empty() ? std::filesystem::path() : options.contentFolder / options.groupsFile;

  auto& service = runtime.Install<AudioService>(
      std::make_unique<AudioService>(std::move(backend), std::move(capture), std::move(options)));
  if (!groupsFile.empty()) service.Groups().Load(groupsFile);
  return service;
}

AudioService& Audio::Service() { return Runtime::Current().Service<AudioService>(); }

}  // namespace engine

/*
 * Plays voices on an OpenAL device, with one source for each voice and one buffer shared by the
 * voices of the same clip version. Start takes a buffer and a source; Stop puts the source on an
 * idle list and gives up its use of the buffer, which stays cached while the clip lives. Advance
 * clears buffers whose clip is gone. OpenDeviceBackend has to load the library and make the
 * context current before a backend exists, since the other calls rely on both.
 */
#include <spdlog/spdlog.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/OpenAL.h"
#include "engine/audio/OpenALLibrary.h"
#include "engine/core/Report.h"

namespace engine {

namespace {

// OpenAL is right-handed with -Z ahead; our space is left-handed with +Z ahead.
void ToOpenAL(Vector3 v, ALfloat out[3]) {
  // The point (1, 2, 3) becomes (1, 2, -3); the same flip serves directions.
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

class OpenALBackend final : public AudioBackend {
 public:
  // Takes over both handles; the destructor destroys the context and closes the device.
  OpenALBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  ~OpenALBackend() override;
  OpenALBackend(const OpenALBackend&) = delete;
  OpenALBackend& operator=(const OpenALBackend&) = delete;

  std::string_view Name() const override { return "OpenAL"; }
  bool Start(VoiceId id, const AudioClip& clip, const VoiceMix& mix) override;
  void SetMix(VoiceId id, const VoiceMix& mix) override;
  void SetPaused(VoiceId id, bool paused) override;
  void Seek(VoiceId id, double seconds) override;
  void Stop(VoiceId id) override;
  VoiceState State(VoiceId id) const override;
  double Time(VoiceId id) const override;
  void SetListener(const ListenerPose& pose, float gain) override;
  void Advance(float seconds) override;
  std::vector<VoiceReport> Playing() const override;

 private:
  // A clip's samples on the device, shared by every voice that plays that version of it.
  struct Buffer {
    ALuint name = 0;
    // Weak, so that the cache does not keep a clip alive. Once it has expired, the address in the
    // key may belong to another clip.
    std::weak_ptr<const void> lifetime{};
    // Voices that hold this buffer now; ReleaseBuffer and Advance delete it only at zero.
    int users = 0;
  };
  using BufferKey = std::pair<const void*, uint32_t>;
  struct Voice {
    ALuint source = 0;
    BufferKey buffer{};
    AudioClip clip;
    // The last mix set, kept for Playing to report.
    VoiceMix mix{};
  };

  Buffer* BufferFor(const AudioClip& clip);
  std::optional<ALuint> TakeSource();
  void ReleaseBuffer(const BufferKey& key);
  const Voice* Find(VoiceId id) const;

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::map<BufferKey, Buffer> buffers_;
  std::map<VoiceId, Voice> voices_;
  // Sources of stopped voices, detached from their buffers and ready for TakeSource.
  std::vector<ALuint> idleSources_;
};

// The order matters: OpenAL refuses to delete a buffer that a source still holds, so sources are
// stopped, detached and deleted first. The context must go before its device closes.
OpenALBackend::~OpenALBackend() {
  for (auto& [id, voice] : voices_) {
    Al().alSourceStop(voice.source);
    Al().alSourcei(voice.source, AL_BUFFER, 0);
    idleSources_.push_back(voice.source);
  }
  if (!idleSources_.empty()) Al().alDeleteSources(static_cast<ALsizei>(idleSources_.size()), idleSources_.data());
  for (auto& [key, buffer] : buffers_) Al().alDeleteBuffers(1, &buffer.name);
  Al().alcMakeContextCurrent(nullptr);
  Al().alcDestroyContext(context_);
  Al().alcCloseDevice(device_);
}

// Finds the clip's buffer or uploads its samples, and gives null when the device refuses them. The
// pointer stays good while other entries come and go, because map nodes do not move.
OpenALBackend::Buffer* OpenALBackend::BufferFor(const AudioClip& clip) {
  const BufferKey key{clip.Key(), clip.Version()};
  if (auto it = buffers_.find(key); it != buffers_.end()) {
    if (!it->second.lifetime.expired()) return &it->second;
    // The address of a freed clip was taken by a new one.
    Al().alDeleteBuffers(1, &it->second.name);
    buffers_.erase(it);
  }
  Buffer buffer{.lifetime = clip.Lifetime()};
  // OpenAL keeps an error until it is read, so an old one is cleared here and the check below sees
  // only this upload.
  Al().alGetError();
  Al().alGenBuffers(1, &buffer.name);
  const auto samples = clip.Samples();
  Al().alBufferData(buffer.name, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                    static_cast<ALsizei>(samples.size_bytes()), clip.Frequency());
  if (const ALenum error = Al().alGetError(); error != AL_NO_ERROR) {
    Report().Warning("the sound card refused the sound '{}': {}", clip.Name(), Al().alGetString(error));
    Al().alDeleteBuffers(1, &buffer.name);
    return nullptr;
  }
  return &buffers_.emplace(key, std::move(buffer)).first->second;
}

// Reuses an idle source before asking the device for a new one, and gives nothing once the device
// has no more.
std::optional<ALuint> OpenALBackend::TakeSource() {
  if (!idleSources_.empty()) {
    const ALuint source = idleSources_.back();
    idleSources_.pop_back();
    return source;
  }
  Al().alGetError();
  ALuint source = 0;
  Al().alGenSources(1, &source);
  if (Al().alGetError() == AL_NO_ERROR) return source;
  Report().Once().Warning("the sound card plays {} voices at once and no more; further sounds are dropped",
                          voices_.size());
  return std::nullopt;
}

// Takes one user off. The buffer goes only when no voice uses it and its clip is gone; with the
// clip alive it waits for the next Start, which then needs no upload.
void OpenALBackend::ReleaseBuffer(const BufferKey& key) {
  auto it = buffers_.find(key);
  if (it == buffers_.end() || --it->second.users > 0 || !it->second.lifetime.expired()) return;
  Al().alDeleteBuffers(1, &it->second.name);
  buffers_.erase(it);
}

bool OpenALBackend::Start(VoiceId id, const AudioClip& clip, const VoiceMix& mix) {
  Buffer* buffer = BufferFor(clip);
  if (!buffer) return false;
  const auto source = TakeSource();
  if (!source) return false;
  // Counted only once both buffer and source are there, so a failed Start leaves the count as it
  // was.
  ++buffer->users;
  Al().alSourcei(*source, AL_BUFFER, static_cast<ALint>(buffer->name));
  voices_.insert_or_assign(id, Voice{.source = *source, .buffer = {clip.Key(), clip.Version()}, .clip = clip});
  // SetMix looks the voice up by id, so the voice must be in the map already, and it runs before
  // the play call so that the sound begins with its own gain, pitch and place.
  SetMix(id, mix);
  Al().alSourcePlay(*source);
  return true;
}

const OpenALBackend::Voice* OpenALBackend::Find(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

void OpenALBackend::SetMix(VoiceId id, const VoiceMix& mix) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Voice* voice = &it->second;
  voice->mix = mix;
  ALfloat position[3];
  ToOpenAL(mix.position, position);
  Al().alSourcef(voice->source, AL_GAIN, mix.gain);
  Al().alSourcef(voice->source, AL_PITCH, mix.pitch);
  Al().alSourcei(voice->source, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
  Al().alSourcefv(voice->source, AL_POSITION, position);
}

// Acts only on the matching state: alSourcePlay on a playing source would restart it, and on a
// stopped one would play the ended sound again.
void OpenALBackend::SetPaused(VoiceId id, bool paused) {
  const Voice* voice = Find(id);
  if (!voice) return;
  const VoiceState state = State(id);
  if (paused && state == VoiceState::Playing) Al().alSourcePause(voice->source);
  if (!paused && state == VoiceState::Paused) Al().alSourcePlay(voice->source);
}

void OpenALBackend::Seek(VoiceId id, double seconds) {
  if (const Voice* voice = Find(id)) Al().alSourcef(voice->source, AL_SEC_OFFSET, static_cast<ALfloat>(seconds));
}

void OpenALBackend::Stop(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Al().alSourceStop(it->second.source);
  // Detaches the buffer, which could not be deleted while the source holds it.
  Al().alSourcei(it->second.source, AL_BUFFER, 0);
  idleSources_.push_back(it->second.source);
  // Copied because the key lives in the voice erased next. The voice and its clip go before
  // ReleaseBuffer, which tests whether the clip's lifetime has expired.
  const BufferKey key = it->second.buffer;
  voices_.erase(it);
  ReleaseBuffer(key);
}

// An unknown id counts as stopped, and so does a source that has not played yet.
VoiceState OpenALBackend::State(VoiceId id) const {
  const Voice* voice = Find(id);
  if (!voice) return VoiceState::Stopped;
  ALint state = AL_STOPPED;
  Al().alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) return VoiceState::Playing;
  return state == AL_PAUSED ? VoiceState::Paused : VoiceState::Stopped;
}

double OpenALBackend::Time(VoiceId id) const {
  const Voice* voice = Find(id);
  if (!voice) return 0.0;
  ALfloat seconds = 0.f;
  Al().alGetSourcef(voice->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenALBackend::SetListener(const ListenerPose& pose, float gain) {
  ALfloat position[3];
  ALfloat orientation[6];
  ToOpenAL(pose.position, position);
  // OpenAL takes the orientation as six numbers, the forward direction followed by the up
  // direction.
  ToOpenAL(pose.rotation * Vector3::Forward(), orientation);
  ToOpenAL(pose.rotation * Vector3::Up(), orientation + 3);
  Al().alListenerfv(AL_POSITION, position);
  Al().alListenerfv(AL_ORIENTATION, orientation);
  Al().alListenerf(AL_GAIN, gain);
}

void OpenALBackend::Advance(float /*seconds*/) {
  // Clips freed while no voice played them leave their buffers behind until now.
  std::erase_if(buffers_, [](auto& entry) {
    auto& buffer = entry.second;
    if (buffer.users > 0 || !buffer.lifetime.expired()) return false;
    Al().alDeleteBuffers(1, &buffer.name);
    return true;
  });
}

std::vector<VoiceReport> OpenALBackend::Playing() const {
  std::vector<VoiceReport> playing;
  for (const auto& [id, voice] : voices_) {
    const VoiceState state = State(id);
    // A voice that has played out stays in the map until Stop, so it is passed over here.
    if (state == VoiceState::Stopped) continue;
    playing.push_back({.id = id, .clip = voice.clip.Name(), .state = state, .time = Time(id), .mix = voice.mix});
  }
  return playing;
}

}  // namespace

// Each failure closes what was opened before it. The context must be current before the distance
// model is set, because that call acts on the current context.
std::unique_ptr<AudioBackend> OpenDeviceBackend(const std::string& device) {
  if (!LoadOpenAL()) return nullptr;
  ALCdevice* opened = Al().alcOpenDevice(device.empty() ? nullptr : device.c_str());
  if (!opened) return nullptr;
  ALCcontext* context = Al().alcCreateContext(opened, nullptr);
  if (!context || !Al().alcMakeContextCurrent(context)) {
    if (context) Al().alcDestroyContext(context);
    Al().alcCloseDevice(opened);
    return nullptr;
  }
  // Gains come finished from the service; OpenAL only pans.
  Al().alDistanceModel(AL_NONE);
  spdlog::info("sound through '{}'", Al().alcGetString(opened, ALC_DEVICE_SPECIFIER));
  return std::make_unique<OpenALBackend>(opened, context);
}

}  // namespace engine

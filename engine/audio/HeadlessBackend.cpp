/*
 * Simulates playback without sound: voices sit in a map by id, and Advance moves their positions
 * by the frame time. Starting, pausing, resuming, seeking, stopping and running out are logged
 * through Record with the backend clock; mix changes are not. A voice that runs out stays in the
 * map as stopped until Stop removes it.
 */
#include "engine/audio/HeadlessBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool HeadlessBackend::Start(VoiceId id, const AudioClip& clip, const VoiceMix& mix) {
  // An id already in use gets a wholly new voice, back at time 0 and marked fresh.
  auto [it, added] = voices_.insert_or_assign(id, Voice{.clip = clip, .mix = mix});
  Record(AudioCallKind::Play, id, it->second);
  return true;
}

void HeadlessBackend::SetMix(VoiceId id, const VoiceMix& mix) {
  if (auto it = voices_.find(id); it != voices_.end()) it->second.mix = mix;
}

void HeadlessBackend::SetPaused(VoiceId id, bool paused) {
  auto it = voices_.find(id);
  if (it == voices_.end() || it->second.state == VoiceState::Stopped) return;
  const VoiceState wanted = paused ? VoiceState::Paused : VoiceState::Playing;
  // Asking for the state the voice is already in leaves no call in the log.
  if (it->second.state == wanted) return;
  it->second.state = wanted;
  Record(paused ? AudioCallKind::Pause : AudioCallKind::Resume, id, it->second);
}

void HeadlessBackend::Seek(VoiceId id, double seconds) {
  auto it = voices_.find(id);
  if (it == voices_.end() || it->second.state == VoiceState::Stopped) return;
  it->second.time = std::clamp(seconds, 0.0, static_cast<double>(it->second.clip.Length()));
  Record(AudioCallKind::Seek, id, it->second);
}

void HeadlessBackend::Stop(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  // A voice that ran out was logged as End already, so it is erased without a Stop entry.
  if (it->second.state != VoiceState::Stopped) Record(AudioCallKind::Stop, id, it->second);
  voices_.erase(it);
}

VoiceState HeadlessBackend::State(VoiceId id) const {
  auto it = voices_.find(id);
  // An unknown id reads as stopped, the same answer as for a voice that has ended.
  return it == voices_.end() ? VoiceState::Stopped : it->second.state;
}

double HeadlessBackend::Time(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? 0.0 : it->second.time;
}

void HeadlessBackend::SetListener(const ListenerPose& pose, float gain) {
  listener_ = pose;
  listenerGain_ = gain;
}

void HeadlessBackend::Advance(float seconds) {
  // The clock moves first, so an End logged below carries the time at the close of this step.
  now_ += seconds;
  for (auto& [id, voice] : voices_) {
    if (voice.state != VoiceState::Playing) continue;
    // The first step a playing voice sees is skipped. A voice paused before that stays fresh and
    // skips its first step after resuming.
    if (voice.fresh) {
      voice.fresh = false;
      continue;
    }
    const double length = voice.clip.Length();
    voice.time += static_cast<double>(seconds) * voice.mix.pitch;
    if (voice.mix.loop) {
      // Keeps the overshoot: in a 2 s clip, 1.9 s plus a 0.2 s step at pitch 1 lands on 0.1 s.
      voice.time = std::fmod(voice.time, length);
    } else if (voice.time >= length) {
      voice.time = length;
      voice.state = VoiceState::Stopped;
      Record(AudioCallKind::End, id, voice);
    }
  }
}

std::vector<VoiceReport> HeadlessBackend::Playing() const {
  std::vector<VoiceReport> playing;
  for (const auto& [id, voice] : voices_)
    if (voice.state != VoiceState::Stopped)
      playing.push_back(
          {.id = id, .clip = voice.clip.Name(), .state = voice.state, .time = voice.time, .mix = voice.mix});
  return playing;
}

void HeadlessBackend::Record(AudioCallKind kind, VoiceId id, const Voice& voice) {
  // Drops the oldest call to make room, so the log never grows past kKeptCalls.
  if (calls_.size() == kKeptCalls) calls_.pop_front();
  calls_.push_back({.kind = kind, .voice = id, .clip = voice.clip.Name(), .at = now_, .gain = voice.mix.gain});
}

}  // namespace engine

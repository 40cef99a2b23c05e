/*
 * Records from input devices into clips of fixed length. The Microphone statics pass straight to
 * the audio service's recorder, which holds one recording per device name. Start makes the clip
 * and opens the stream, Pump moves newly captured samples into the clip through Store, and a
 * recording leaves the list when End is called or a clip that does not loop is full.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>
#include <cstdint>

#include "engine/audio/Audio.h"
#include "engine/core/Report.h"

namespace engine {

std::optional<AudioClip> Microphone::Start(std::string_view device, bool loop, int lengthSec, int frequency) {
  return Audio::Service().Recorder().Start(device, loop, lengthSec, frequency);
}
void Microphone::End(std::string_view device) { Audio::Service().Recorder().End(device); }
bool Microphone::IsRecording(std::string_view device) { return Audio::Service().Recorder().IsRecording(device); }
int Microphone::GetPosition(std::string_view device) { return Audio::Service().Recorder().Position(device); }
std::vector<std::string> Microphone::Devices() { return Audio::Service().Recorder().Devices(); }

std::optional<AudioClip> MicrophoneRecorder::Start(std::string_view device, bool loop, int lengthSec, int frequency) {
  // Ends any recording under the same name first, which keeps names unique in the list. It is
  // ended even if the new request is then refused.
  End(device);
  if (lengthSec <= 0 || lengthSec > AudioClip::kMaxSeconds)
    return Report().Fail(std::nullopt, "a recording of {} s cannot be made; 1 to {} s can", lengthSec,
                         AudioClip::kMaxSeconds);
  // Wide, so a wild frequency is refused by Create rather than overflowing here.
  const int64_t frames = std::clamp<int64_t>(int64_t{lengthSec} * frequency, 0, INT32_MAX);
  // A 10 s recording at 44100 Hz asks for 441000 frames; the clamp above keeps the cast to int in
  // range.
  auto clip = AudioClip::Create("Microphone", static_cast<int>(frames), 1, frequency);
  if (!clip) return std::nullopt;
  auto stream = capture_->Open(device, frequency);
  if (!stream) return std::nullopt;
  recordings_.push_back({.device = std::string(device), .stream = std::move(stream), .clip = *clip, .loop = loop});
  return clip;
}

// Matches the name as it was given to Start, so a recording begun with an empty name is ended with
// an empty name.
void MicrophoneRecorder::End(std::string_view device) {
  std::erase_if(recordings_, [&](const Recording& r) { return r.device == device; });
}

const MicrophoneRecorder::Recording* MicrophoneRecorder::Find(std::string_view device) const {
  auto it =
      std::find_if(recordings_.begin(), recordings_.end(), [&](const Recording& r) { return r.device == device; });
  return it == recordings_.end() ? nullptr : &*it;
}

bool MicrophoneRecorder::IsRecording(std::string_view device) const { return Find(device) != nullptr; }

// Gives 0 both at the very start and when nothing is recording; IsRecording tells the two apart.
int MicrophoneRecorder::Position(std::string_view device) const {
  const Recording* recording = Find(device);
  return recording ? recording->position : 0;
}

// Returns false once a clip that does not loop is full, dropping any samples left over. A looping
// one wraps: with 100 frames and position 90, 30 samples fill 90 to 99, then 0 to 19, and the
// position ends at 20.
bool MicrophoneRecorder::Store(Recording& recording, std::span<const int16_t> samples) {
  const int frames = recording.clip.Frames();
  while (!samples.empty()) {
    const auto room = static_cast<size_t>(frames - recording.position);
    const auto part = samples.first(std::min(room, samples.size()));
    recording.clip.SetData(recording.position, part);
    recording.position += static_cast<int>(part.size());
    samples = samples.subspan(part.size());
    if (recording.position < frames) continue;
    if (!recording.loop) return false;
    recording.position = 0;
  }
  return true;
}

void MicrophoneRecorder::Pump(float seconds) {
  std::erase_if(recordings_, [&](Recording& recording) {
    // Read appends, and the buffer is shared by all recordings, so samples of the previous one
    // would otherwise be stored again here.
    scratch_.clear();
    recording.stream->Read(seconds, scratch_);
    return !Store(recording, scratch_);
  });
}

}  // namespace engine

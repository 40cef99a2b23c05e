#include "engine/audio/AudioClip.h"

#include "engine/core/Report.h"

#include <sndfile.h>
#include <algorithm>
#include <cmath>

#include "engine/core/FileLimit.h"

namespace engine {

namespace {

constexpr int kMinFrequency = 1000;
constexpr int kMaxFrequency = 192000;

struct SndfileClose {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

bool ValidFormat(const std::string& what, int channels, int frequency) {
  if (channels < 1 || channels > 2)
    return Report().Fail(false, "the sound '{}' has {} channels; only mono and stereo sounds play", what, channels);
  if (frequency < kMinFrequency || frequency > kMaxFrequency)
    return Report().Fail(false, "the sound '{}' has a sample rate of {} Hz, outside {} to {}", what, frequency,
                         kMinFrequency, kMaxFrequency);
  return true;
}

// Through floats, which libsndfile scales alike for every format (asked for 16 bits it casts
// float files, which leaves them near silent, or scales them to their own peak).
sf_count_t ReadSamples(SNDFILE* sound, int channels, std::vector<int16_t>& out) {
  constexpr sf_count_t kChunkFrames = 4096;
  std::vector<float> chunk(static_cast<size_t>(kChunkFrames * channels));
  sf_count_t total = 0;
  while (true) {
    const sf_count_t frames = sf_readf_float(sound, chunk.data(), kChunkFrames);
    if (frames <= 0) break;
    for (size_t i = 0; i < static_cast<size_t>(frames * channels); ++i)
      out.push_back(static_cast<int16_t>(std::clamp(std::lround(chunk[i] * 32768.f), -32768L, 32767L)));
    total += frames;
  }
  return total;
}

}  // namespace

std::optional<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string name) {
  const std::string what = file.string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return Report().Fail(std::nullopt, "no sound file at '{}'", what);
  // The longest sound allowed (kMaxSeconds) as uncompressed 16-bit stereo at 48 kHz.
  if (auto tooLarge = CheckFileSize(file, {"a sound file", 256 * kMebibyte}))
    return Report().Fail(std::nullopt, "the sound '{}' {}", what, *tooLarge);
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndfileClose> sound(sf_open(what.c_str(), SFM_READ, &info));
  if (!sound) return Report().Fail(std::nullopt, "cannot decode the sound '{}': {}", what, sf_strerror(nullptr));
  if (!ValidFormat(what, info.channels, info.samplerate)) return std::nullopt;
  if (info.frames <= 0 || info.frames > static_cast<sf_count_t>(kMaxSeconds) * info.samplerate)
    return Report().Fail(std::nullopt, "the sound '{}' holds {} frames, which no sound of the game has", what,
                         info.frames);

  auto data = std::make_shared<Data>();
  data->name = name.empty() ? file.generic_string() : std::move(name);
  data->channels = info.channels;
  data->frequency = info.samplerate;
  data->samples.reserve(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t read = ReadSamples(sound.get(), info.channels, data->samples);
  if (read <= 0) return Report().Fail(std::nullopt, "cannot decode the sound '{}': {}", what, sf_strerror(sound.get()));
  if (read < info.frames)  // a cut-off download still plays what arrived
    Report().Warning("the sound '{}' ends after {} of its {} frames", what, read, info.frames);
  return AudioClip(std::move(data));
}

std::optional<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
  if (!ValidFormat(name, channels, frequency)) return std::nullopt;
  if (frames <= 0 || frames > kMaxSeconds * frequency)
    return Report().Fail(std::nullopt, "a sound of {} frames cannot be made ('{}')", frames, name);
  auto data = std::make_shared<Data>();
  data->name = std::move(name);
  data->channels = channels;
  data->frequency = frequency;
  data->samples.assign(static_cast<size_t>(frames) * static_cast<size_t>(channels), 0);
  return AudioClip(std::move(data));
}

void AudioClip::SetData(int frameOffset, std::span<const int16_t> samples) {
  auto& all = data_->samples;
  const size_t start = static_cast<size_t>(std::max(frameOffset, 0)) * static_cast<size_t>(data_->channels);
  if (start >= all.size()) return;
  const size_t count = std::min(samples.size(), all.size() - start);
  std::copy_n(samples.begin(), count, all.begin() + static_cast<std::ptrdiff_t>(start));
  ++data_->version;
}

}  // namespace engine

/*
 * Loads sounds in two stages: LoadFile reads the whole file but takes only its shape (channels,
 * rate, frames) from it, and Decode turns the bytes into 16-bit samples when Samples or SetData
 * first needs them. The shared Data tells the stages apart by its encoded bytes: while there are
 * some, the clip is not decoded and its length comes from the header. Clips made by Create start
 * with samples and skip the first stage. libsndfile reads through callbacks over the bytes in
 * memory, never from the file itself.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Report.h"

#include <sndfile.h>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/OggVorbisShape.h"
#include "engine/core/FileLimit.h"
#include "engine/core/SharedLibrary.h"

namespace engine {

namespace {

constexpr int kMinFrequency = 1000;
constexpr int kMaxFrequency = 192000;

// libsndfile and its codecs (eight libraries) are opened with the first sound that needs them:
// a headless run, which reads Ogg shapes from the pages and decodes nothing, never maps them.
#define HORROR_SNDFILE_FUNCTIONS(X) X(sf_open_virtual) X(sf_close) X(sf_readf_float) X(sf_strerror)
struct SndfileLibrary {
  HORROR_SNDFILE_FUNCTIONS(HORROR_LIBRARY_FUNCTION)
};
HORROR_LIBRARY_LOADER(SndfileLibrary, LoadSndfile, HORROR_SNDFILE_FUNCTIONS, "libsndfile.so.1", "no sound decoding")

const char* SndfileError(SNDFILE* sound) {
  // A null sound is allowed: libsndfile then describes the last failed open, which is how LoadFile
  // and Decode report a file that gave no handle.
  const SndfileLibrary* sndfile = LoadSndfile();
  return sndfile ? sndfile->sf_strerror(sound) : "libsndfile cannot be loaded";
}

struct SndfileClose {
  // unique_ptr calls this only for a handle that is not null, and such a handle can only have come
  // from the loaded library.
  void operator()(SNDFILE* file) const { LoadSndfile()->sf_close(file); }
};
using Sound = std::unique_ptr<SNDFILE, SndfileClose>;

// libsndfile reading from bytes in memory.
struct MemoryFile {
  const std::vector<uint8_t>& bytes;
  sf_count_t at = 0;
};

// One table serves every open sound, because the read position lives in the MemoryFile passed as
// user data.
SF_VIRTUAL_IO& MemoryIo() {
  static SF_VIRTUAL_IO io{
      .get_filelen = [](void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); },
      .seek =
          [](sf_count_t offset, int whence, void* user) {
            auto& file = *static_cast<MemoryFile*>(user);
            const auto size = static_cast<sf_count_t>(file.bytes.size());
            const sf_count_t from = whence == SEEK_CUR ? file.at : whence == SEEK_END ? size : 0;
            // Kept within the file: in 100 bytes, 10 back from the end gives 90, and 10 past the
            // end gives 100. The read callback relies on this, as its count of remaining bytes
            // must not be negative.
            file.at = std::clamp<sf_count_t>(from + offset, 0, size);
            return file.at;
          },
      .read =
          [](void* out, sf_count_t count, void* user) {
            auto& file = *static_cast<MemoryFile*>(user);
            // With 4 bytes left, a request for 16 copies 4; at the end it copies 0, which
            // libsndfile takes as the end of the file.
            const sf_count_t n = std::clamp<sf_count_t>(count, 0, static_cast<sf_count_t>(file.bytes.size()) - file.at);
            std::copy_n(file.bytes.data() + file.at, n, static_cast<uint8_t*>(out));
            file.at += n;
            return n;
          },
      .write = [](const void*, sf_count_t, void*) { return sf_count_t{0}; },
      .tell = [](void* user) { return static_cast<MemoryFile*>(user)->at; },
  };
  return io;
}

// libsndfile keeps the address of `file`, which itself only refers to the bytes, so both must
// outlive the returned Sound.
Sound OpenMemory(MemoryFile& file, SF_INFO& info) {
  const SndfileLibrary* sndfile = LoadSndfile();
  return Sound(sndfile ? sndfile->sf_open_virtual(&MemoryIo(), SFM_READ, &info, &file) : nullptr);
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  std::vector<uint8_t> bytes(size);
  // A file that has a size but cannot be opened gives an empty vector, not nullopt, since nothing
  // is read.
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<size_t>(in.gcount()));  // a file cut while being read keeps what was read
  return bytes;
}

// Channels, rate and length, from the pages where the file is Ogg Vorbis, else from the codec.
std::optional<SoundShape> ReadShape(const std::vector<uint8_t>& bytes) {
  if (auto shape = ReadOggVorbisShape(bytes)) return shape;
  // Zeroed because libsndfile expects the format field to be 0 when it opens a file for reading.
  SF_INFO info{};
  MemoryFile memory{bytes};
  if (!OpenMemory(memory, info)) return std::nullopt;
  return SoundShape{.channels = info.channels, .frequency = info.samplerate, .frames = info.frames};
}

// Both frequency limits are themselves allowed. Shared by LoadFile and Create, so every clip has
// one or two channels and a rate above zero, which Frames and Length divide by.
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
  // A frame holds one sample for each channel, so 4096 stereo frames need 8192 floats.
  std::vector<float> chunk(static_cast<size_t>(kChunkFrames * channels));
  sf_count_t total = 0;
  while (true) {
    const sf_count_t frames = LoadSndfile()->sf_readf_float(sound, chunk.data(), kChunkFrames);
    if (frames <= 0) break;
    // 0.5 becomes 16384 and -1 becomes -32768; 1 would be 32768, one more than 16 bits hold, and
    // is cut to 32767.
    for (size_t i = 0; i < static_cast<size_t>(frames * channels); ++i)
      out.push_back(static_cast<int16_t>(std::clamp(std::lround(chunk[i] * 32768.f), -32768L, 32767L)));
    total += frames;
  }
  return total;
}

}  // namespace

// The checks run from cheap to costly: presence and size before any byte is read, then the shape,
// then its limits. Each failure is reported and gives nullopt.
std::optional<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string name) {
  const std::string what = file.string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return Report().Fail(std::nullopt, "no sound file at '{}'", what);
  // The longest sound allowed (kMaxSeconds) as uncompressed 16-bit stereo at 48 kHz.
  if (auto tooLarge = CheckFileSize(file, {"a sound file", 256 * kMebibyte}))
    return Report().Fail(std::nullopt, "the sound '{}' {}", what, *tooLarge);
  auto data = std::make_shared<Data>();
  // A failed read leaves the bytes empty, and the shape check below then reports it.
  if (auto bytes = ReadBytes(file)) data->encoded = std::move(*bytes);
  const auto shape = ReadShape(data->encoded);
  if (!shape) return Report().Fail(std::nullopt, "cannot decode the sound '{}': {}", what, SndfileError(nullptr));
  if (!ValidFormat(what, shape->channels, shape->frequency)) return std::nullopt;
  if (shape->frames <= 0 || shape->frames > int64_t{kMaxSeconds} * shape->frequency)
    return Report().Fail(std::nullopt, "the sound '{}' holds {} frames, which no sound of the game has", what,
                         shape->frames);
  data->name = name.empty() ? file.generic_string() : std::move(name);
  data->channels = shape->channels;
  data->frequency = shape->frequency;
  // Fits an int: 1200 seconds at the highest rate, 192000 Hz, is 230400000 frames.
  data->headerFrames = static_cast<int>(shape->frames);
  return AudioClip(std::move(data));
}

// Moving the bytes out marks the clip as decoded whatever happens next, so a sound that fails is
// tried and reported only once. The locals are destroyed in reverse order, which closes the sound
// before the memory it reads from goes.
void AudioClip::Decode(Data& data) {
  const std::vector<uint8_t> encoded = std::move(data.encoded);
  data.encoded.clear();
  SF_INFO info{};
  MemoryFile memory{encoded};
  Sound sound = OpenMemory(memory, info);
  data.samples.reserve(static_cast<size_t>(data.headerFrames) * static_cast<size_t>(data.channels));
  const sf_count_t read = sound ? ReadSamples(sound.get(), data.channels, data.samples) : 0;
  if (read <= 0) {
    // Its length stays what the header said, so whatever waits for its end still sees one.
    Report().Warning("cannot decode the sound '{}': {}; it plays as silence", data.name, SndfileError(sound.get()));
    data.samples.assign(static_cast<size_t>(data.headerFrames) * static_cast<size_t>(data.channels), 0);
  } else if (read < data.headerFrames) {  // a cut-off download still plays what arrived
    Report().Warning("the sound '{}' ends after {} of its {} frames", data.name, read, data.headerFrames);
  }
}

// Asking for the length never starts decoding. Once decoded, 10 stereo samples count as 5 frames.
int AudioClip::Frames() const {
  if (!data_->encoded.empty()) return data_->headerFrames;
  return static_cast<int>(data_->samples.size()) / data_->channels;
}

// Const, yet the first call fills the Data shared by all copies. The span points into that Data
// and stays valid while a copy of the clip lives, as decoded samples are never resized.
std::span<const int16_t> AudioClip::Samples() const {
  if (!data_->encoded.empty()) Decode(*data_);
  return data_->samples;
}

std::optional<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
  if (!ValidFormat(name, channels, frequency)) return std::nullopt;
  // At 44100 Hz the most is 1200 * 44100 = 52920000 frames.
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
  // Decoding must come first: until then there are no samples to overwrite, and the write would be
  // dropped.
  if (!data_->encoded.empty()) Decode(*data_);
  auto& all = data_->samples;
  // The offset counts frames, the vector samples: frame 3 of a stereo clip starts at sample 6. A
  // negative offset counts as 0.
  const size_t start = static_cast<size_t>(std::max(frameOffset, 0)) * static_cast<size_t>(data_->channels);
  if (start >= all.size()) return;
  const size_t count = std::min(samples.size(), all.size() - start);
  std::copy_n(samples.begin(), count, all.begin() + static_cast<std::ptrdiff_t>(start));
  // Tells a backend holding a converted copy that it is out of date; a write starting at or past
  // the end returns earlier and leaves the version alone.
  ++data_->version;
}

}  // namespace engine

#pragma once
// Sound in main memory: 16-bit samples, interleaved, mono or stereo. Copies share the samples,
// so a clip that a microphone is filling shows the new samples through every copy. A clip read
// from a file keeps the file's bytes and decodes them when its samples are first asked for, so
// a run that never plays it (a headless one) never pays for decoding.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Longer sounds are refused: a damaged header must not ask for gigabytes.
  static constexpr int kMaxSeconds = 20 * 60;

  // WAV, OGG Vorbis, FLAC and the other formats libsndfile reads. Nothing, after logging why,
  // for a missing file, one whose header cannot be read, an empty one, or one with more than two
  // channels. `name` defaults to the path as given.
  static std::optional<AudioClip> LoadFile(const std::filesystem::path& file, std::string name = {});
  // `frames` frames of silence, filled later through SetData.
  static std::optional<AudioClip> Create(std::string name, int frames, int channels, int frequency);

  const std::string& Name() const { return data_->name; }
  int Channels() const { return data_->channels; }
  int Frequency() const { return data_->frequency; }
  // As the header says until the samples are decoded; then as many as decoded (fewer when the
  // file is cut off).
  int Frames() const;
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(Frequency()); }
  // Decodes on the first call.
  std::span<const int16_t> Samples() const;

  // Overwrites samples from `frameOffset` on; what would run past the end is dropped.
  void SetData(int frameOffset, std::span<const int16_t> samples);

  // For backends that keep a converted copy: the same key while the samples are the same.
  const void* Key() const { return data_.get(); }
  uint32_t Version() const { return data_->version; }
  // Expires with the last copy of the clip.
  std::weak_ptr<const void> Lifetime() const { return data_; }

  bool operator==(const AudioClip& other) const { return data_ == other.data_; }

 private:
  struct Data {
    std::string name;
    int channels = 1;
    int frequency = 44100;
    int headerFrames = 0;
    std::vector<uint8_t> encoded;  // the file until it is decoded, then nothing
    std::vector<int16_t> samples;
    uint32_t version = 0;
  };
  static void Decode(Data& data);
  explicit AudioClip(std::shared_ptr<Data> data) : data_(std::move(data)) {}

  std::shared_ptr<Data> data_;
};

}  // namespace engine

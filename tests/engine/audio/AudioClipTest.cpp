#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class AudioClipTest : public ::testing::Test {
 protected:
  // A sine of `frames` frames through libsndfile, in any format it writes.
  fs::path WriteSine(const std::string& name, int format, int channels, int rate, int frames) {
    const fs::path file = dir_ / name;
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* out = sf_open(file.string().c_str(), SFM_WRITE, &info);
    EXPECT_NE(out, nullptr) << sf_strerror(nullptr);
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = 0.5f * std::sin(2.f * std::numbers::pi_v<float> * 440.f * static_cast<float>(i / channels) / rate);
    sf_writef_float(out, samples.data(), frames);
    sf_close(out);
    return file;
  }

  TempFolder dir_;
};

// RIFF header and a data chunk of 16-bit mono samples, written by hand so the check does not
// lean on the library that reads it.
std::string Wave(const std::vector<int16_t>& samples, int rate) {
  std::string bytes;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](uint16_t v) {
    bytes.push_back(static_cast<char>(v & 0xff));
    bytes.push_back(static_cast<char>(v >> 8));
  };
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  bytes += "RIFF";
  u32(36 + dataBytes);
  bytes += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * 2));
  u16(2);
  u16(16);
  bytes += "data";
  u32(dataBytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return bytes;
}

TEST_F(AudioClipTest, ReadsTheSamplesOfAWaveFileExactly) {
  const fs::path file = WriteFile(dir_ / "five.wav", Wave({0, 1000, -1000, 32767, -32768}, 8000));
  auto clip = AudioClip::LoadFile(file);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), file.generic_string());
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Frequency(), 8000);
  EXPECT_EQ(clip->Frames(), 5);
  EXPECT_FLOAT_EQ(clip->Length(), 5.f / 8000.f);
  EXPECT_THAT(clip->Samples(), ElementsAre(0, 1000, -1000, 32767, -32768));
  EXPECT_EQ(AudioClip::LoadFile(file, "five")->Name(), "five");
}

TEST_F(AudioClipTest, ReadsWaveFlacAndOggInMonoAndStereo) {
  struct Case {
    const char* file;
    int format;
    int channels;
    int rate;
  };
  const Case cases[] = {
      {"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050},
      {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100},
      {"mono.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 48000},
      {"stereo.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 2, 22050},
      {"mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050},
      {"stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const int frames = c.rate / 2;
    auto clip = AudioClip::LoadFile(WriteSine(c.file, c.format, c.channels, c.rate, frames));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Frequency(), c.rate);
    EXPECT_EQ(clip->Frames(), frames);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-4f);
    EXPECT_EQ(clip->Samples().size(), static_cast<size_t>(frames * c.channels));
    // The sine's first peak, a quarter of a 440 Hz cycle in, survives every codec.
    const auto peak = static_cast<size_t>(c.rate / 440 / 4) * static_cast<size_t>(c.channels);
    EXPECT_NEAR(clip->Samples()[peak], 16384, 1200);
  }
}

TEST_F(AudioClipTest, RefusesWhatIsNoSoundAndSaysWhy) {
  LogCapture log;
  struct Case {
    fs::path file;
    const char* said;
  };
  const Case cases[] = {
      {dir_ / "missing.ogg", "no sound file at"},
      {dir_.Path(), "no sound file at"},
      {WriteFile(dir_ / "garbage.ogg", "this is not a sound at all, just some text"), "cannot decode the sound"},
      {WriteFile(dir_ / "cut.wav", Wave({1, 2, 3, 4}, 8000).substr(0, 30)), "cannot decode the sound"},
      {WriteFile(dir_ / "empty.wav", Wave({}, 8000)), "holds 0 frames"},
      {WriteSine("quad.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4, 8000, 100), "has 4 channels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    const int before = log.Count(c.said);
    EXPECT_FALSE(AudioClip::LoadFile(c.file));
    EXPECT_EQ(log.Count(c.said), before + 1);
    EXPECT_EQ(log.Count("'" + c.file.string() + "'"), 1);
  }
}

TEST_F(AudioClipTest, DecodesWhenTheSamplesAreFirstAskedForFromTheBytesReadAtLoad) {
  const fs::path file = WriteSine("late.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050, 11025);
  auto clip = AudioClip::LoadFile(file);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frames(), 11025) << "the header's length, before any decoding";
  fs::remove(file);  // a replaced download must not change a clip already loaded
  const AudioClip copy = *clip;
  EXPECT_EQ(copy.Samples().size(), 11025u);
  EXPECT_NEAR(clip->Samples()[22050 / 440 / 4], 16384, 1200) << "every copy sees the one decoding";
  EXPECT_EQ(clip->Frames(), 11025);
}

TEST_F(AudioClipTest, ACutOffFilePlaysWhatArrivedAndSaysSo) {
  LogCapture log;
  const fs::path whole = WriteSine("whole.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 22050, 22050);
  std::ifstream in(whole, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto clip = AudioClip::LoadFile(WriteFile(dir_ / "cut.flac", bytes.substr(0, bytes.size() * 2 / 3)));
  ASSERT_TRUE(clip);
  const int header = clip->Frames();
  EXPECT_GT(clip->Samples().size(), 0u);
  EXPECT_LT(clip->Frames(), header);
  EXPECT_EQ(log.Count("ends after"), 1);
}

TEST_F(AudioClipTest, TheGamesOwnSoundsAreSmallMonoClipsAndItsMusicRunsAMinute) {
  int sounds = 0;
  for (const auto& entry : fs::directory_iterator(kGeneratedContent / "audio")) {
    const fs::path& file = entry.path();
    SCOPED_TRACE(file.filename().string());
    const bool music = file.stem().string().ends_with("_music");
    const bool ambience = file.stem().string().ends_with("_ambience");
    const bool loop = music || ambience;
    auto clip = AudioClip::LoadFile(file);
    ASSERT_TRUE(clip);
    ++sounds;
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_GT(clip->Length(), 0.2f);
    EXPECT_LT(clip->Length(), loop ? 120.f : 10.f);
    if (music) EXPECT_GE(clip->Length(), 60.f) << "a shorter loop is heard going round";
    if (ambience) EXPECT_GE(clip->Length(), 20.f) << "a shorter loop is heard going round";
    EXPECT_LT(fs::file_size(file), loop ? 600'000u : 100'000u);
  }
  EXPECT_GE(sounds, 18) << "the build synthesises every sound";
}

TEST(AudioClipData, SetDataWritesFromItsOffsetThroughEveryCopy) {
  auto clip = AudioClip::Create("rec", 4, 1, 8000);
  ASSERT_TRUE(clip);
  const AudioClip copy = *clip;
  const uint32_t version = copy.Version();
  const std::vector<int16_t> samples{7, 8, 9};
  clip->SetData(2, samples);  // the last one runs past the end
  EXPECT_THAT(copy.Samples(), ElementsAre(0, 0, 7, 8));
  EXPECT_NE(copy.Version(), version);
  clip->SetData(4, samples);
  EXPECT_THAT(copy.Samples(), ElementsAre(0, 0, 7, 8));
}

TEST(AudioClipData, CreateRefusesShapesNoDeviceTakes) {
  LogCapture log;
  EXPECT_FALSE(AudioClip::Create("none", 0, 1, 8000));
  EXPECT_FALSE(AudioClip::Create("three", 10, 3, 8000));
  EXPECT_FALSE(AudioClip::Create("slow", 10, 1, 10));
  EXPECT_FALSE(AudioClip::Create("long", AudioClip::kMaxSeconds * 8000 + 1, 1, 8000));
  EXPECT_EQ(log.Lines().size(), 4u);
  EXPECT_TRUE(AudioClip::Create("stereo", 10, 2, 8000));
}

}  // namespace
}  // namespace engine::testing

/*
 * Compares the channels, sample rate and length read straight from Ogg Vorbis bytes with what
 * libsndfile reports for the same file. The inputs are noise files encoded in a temporary folder
 * and the .ogg sounds the build made. Other tests cut or alter good bytes in memory to fix where
 * the reader must still answer and where it must return nothing.
 */
#include "engine/audio/OggVorbisShape.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SF_INFO CodecInfo(const fs::path& file) {
  // libsndfile expects a zeroed SF_INFO when it opens a file for reading.
  SF_INFO info{};
  if (SNDFILE* sound = sf_open(file.string().c_str(), SFM_READ, &info)) sf_close(sound);
  return info;
}

fs::path WriteOgg(const fs::path& file, int channels, int rate, int frames) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* out = sf_open(file.string().c_str(), SFM_WRITE, &info);
  // Noise, so that the stream has many pages.
  std::vector<float> samples(static_cast<size_t>(frames * channels));
  uint32_t state = 1;
  // The arithmetic wraps modulo 2^32, so each run makes the same noise. The top 24 bits over 2^24
  // lie in 0 to just under 1, and -0.5 centres them: the first state, 1015568748, gives 3967065 /
  // 16777216 - 0.5, about -0.264.
  for (float& s : samples) s = static_cast<float>((state = state * 1664525u + 1013904223u) >> 8) / 16777216.f - 0.5f;
  sf_writef_float(out, samples.data(), frames);
  sf_close(out);
  return file;
}

TEST(OggVorbisShape, AgreesWithTheCodecOnEveryGameSoundAndOnStereo) {
  TempFolder dir;
  std::vector<fs::path> files = {WriteOgg(dir / "stereo.ogg", 2, 44100, 30000)};
  for (const auto& entry : fs::directory_iterator(kGeneratedContent / "audio"))
    if (entry.path().extension() == ".ogg") files.push_back(entry.path());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const auto shape = ReadOggVorbisShape(Bytes(file));
    ASSERT_TRUE(shape);
    const SF_INFO codec = CodecInfo(file);
    EXPECT_EQ(shape->channels, codec.channels);
    EXPECT_EQ(shape->frequency, codec.samplerate);
    EXPECT_EQ(shape->frames, codec.frames);
  }
}

TEST(OggVorbisShape, ACutOffFileEndsAtItsLastWholePage) {
  TempFolder dir;
  std::vector<uint8_t> bytes = Bytes(WriteOgg(dir / "long.ogg", 1, 22050, 22050 * 4));
  // Half of the many pages are still whole, so the length must land between 0 and the full 88200
  // frames.
  bytes.resize(bytes.size() / 2);
  const auto shape = ReadOggVorbisShape(bytes);
  ASSERT_TRUE(shape);
  EXPECT_GT(shape->frames, 0);
  EXPECT_LT(shape->frames, 22050 * 4);
}

// Whatever this cannot read with certainty goes to the codec, which says what is wrong.
TEST(OggVorbisShape, LeavesToTheCodecWhatItCannotReadWithCertainty) {
  TempFolder dir;
  const std::vector<uint8_t> good = Bytes(WriteOgg(dir / "good.ogg", 1, 22050, 5000));
  std::vector<uint8_t> notVorbis = good;
  // The page header takes 27 bytes and its one-entry segment table 1, so byte 28 is the packet
  // type and byte 29 the 'v' of "vorbis".
  notVorbis[28 + 1] = 'V';  // the identification packet's name
  std::vector<uint8_t> chained = good;
  chained.insert(chained.end(), good.begin(), good.end());
  // Bytes 14 to 17 of an Ogg page header hold the stream's serial number; here they belong to the
  // first page of the second copy.
  for (size_t at = good.size() + 14; at < good.size() + 18; ++at) chained[at] ^= 0x5a;  // another serial
  const std::vector<uint8_t> text(std::begin("OggS is not enough"), std::end("OggS is not enough"));
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"a few bytes of text", text},
      {"the first page cut", {good.begin(), good.begin() + 40}},
      {"another codec's first packet", notVorbis},
      {"two streams one after the other", chained},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(ReadOggVorbisShape(c.bytes));
  }
}

}  // namespace
}  // namespace engine::testing

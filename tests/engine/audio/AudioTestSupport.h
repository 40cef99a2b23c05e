#pragma once
// Shared by the audio tests: a fresh headless engine with audio installed, tones made in
// memory, and a capture of what was logged.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessBackend.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace engine::testing {

inline const std::filesystem::path kContent = HORROR_AUDIO_CONTENT;
inline const std::filesystem::path kGeneratedContent = HORROR_AUDIO_GENERATED;  // the sounds the build made

// A mono clip of `seconds`, each sample its own index (wrapping), so positions can be read back.
inline AudioClip MakeClip(std::string name, float seconds, int frequency = 1000) {
  const int frames = static_cast<int>(seconds * static_cast<float>(frequency) + 0.5f);
  auto clip = AudioClip::Create(std::move(name), frames, 1, frequency);
  std::vector<int16_t> samples(static_cast<size_t>(frames));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i);
  clip->SetData(0, samples);
  return *clip;
}

class AudioTest : public EngineTest {
 protected:
  explicit AudioTest(std::filesystem::path groupsFile = {})
      : service_(InstallAudio(Rt(), AudioMode::Headless,
                              {.contentFolder = kContent, .generatedFolders = {kGeneratedContent}, .groupsFile = std::move(groupsFile)})) {}

  AudioService& Service() { return service_; }
  HeadlessBackend& Backend() { return *service_.Headless(); }
  std::vector<VoiceReport> Playing() { return Backend().Playing(); }
  // The one voice playing; a test failure when there is not exactly one.
  VoiceReport Only() {
    auto playing = Playing();
    EXPECT_EQ(playing.size(), 1u);
    return playing.empty() ? VoiceReport{} : playing.front();
  }

 private:
  AudioService& service_;
};

}  // namespace engine::testing

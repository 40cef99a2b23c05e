/*
 * Drives the microphone functions against a fake capture device whose tone can be computed for any
 * frame number, so recorded clips are compared sample by sample. Tests step time with Frames or
 * Seconds and then look at what the clips hold. Recordings are started and queried by device name,
 * and an empty name is accepted too.
 */
#include "engine/audio/Microphone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/audio/AudioTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

constexpr int kRate = 8000;

class MicrophoneTest : public AudioTest {
 protected:
  // True when the clip's first `count` frames hold the tone's samples from `first` on.
  static ::testing::AssertionResult HoldsTone(const AudioClip& clip, int count, int64_t first = 0) {
    // Clip frames count from 0 and tone frames from `first`, so a loop's second pass can be
    // checked: with first = 8000, clip frame 0 must equal tone frame 8000. A count of 0 succeeds
    // without comparing anything.
    for (int i = 0; i < count; ++i)
      if (clip.Samples()[static_cast<size_t>(i)] != FakeCapture::SampleAt(first + i, clip.Frequency()))
        return ::testing::AssertionFailure() << "frame " << i << " is " << clip.Samples()[static_cast<size_t>(i)];
    return ::testing::AssertionSuccess();
  }
};

TEST_F(MicrophoneTest, RecordsTheToneIntoAClipAsTimePasses) {
  EXPECT_THAT(Microphone::Devices(), ElementsAre("Fake Microphone"));
  auto clip = Microphone::Start("", false, 2, kRate);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frames(), 2 * kRate);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Frequency(), kRate);
  EXPECT_TRUE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 0);

  // 30 frames make half a second here, so 4000 of the clip's 16000 frames are in.
  Frames(30);
  const int position = Microphone::GetPosition("");
  EXPECT_EQ(position, kRate / 2);
  EXPECT_TRUE(HoldsTone(*clip, position));
  EXPECT_EQ(clip->Samples()[static_cast<size_t>(position)], 0);  // the rest waits
}

TEST_F(MicrophoneTest, ARecordingEndsWhenFullUnlessItLoops) {
  auto once = Microphone::Start("", false, 1, kRate);
  auto looped = Microphone::Start(FakeCapture::kDeviceName, true, 1, kRate);
  ASSERT_TRUE(once && looped);
  Seconds(1.5);

  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 0);
  EXPECT_TRUE(HoldsTone(*once, kRate));

  EXPECT_TRUE(Microphone::IsRecording(FakeCapture::kDeviceName));
  const int position = Microphone::GetPosition(FakeCapture::kDeviceName);
  // 1.5 s into a 1 s loop puts the position near 4000; the slack is one frame's worth of samples,
  // 8000 / 60 + 1 = 134.
  EXPECT_NEAR(position, kRate / 2, kRate / 60 + 1);
  // Wrapped round: the start of the clip holds the second second.
  EXPECT_TRUE(HoldsTone(*looped, position, kRate));
}

TEST_F(MicrophoneTest, EndAndANewStartStopTheOldRecording) {
  auto first = Microphone::Start("", true, 1, kRate);
  Frames(6);
  Microphone::End("");
  EXPECT_FALSE(Microphone::IsRecording(""));
  // A copy, since comparing the clip with itself would hide later writes.
  const auto kept = std::vector<int16_t>(first->Samples().begin(), first->Samples().end());
  Frames(6);
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), first->Samples().begin()));

  auto second = Microphone::Start("", true, 1, kRate);
  Frames(6);
  auto third = Microphone::Start("", true, 1, kRate);
  // Counts the samples equal to zero, unfilled ones among them. If the third recording still fed
  // this clip, the count would drop.
  const int secondFilled = static_cast<int>(std::count(second->Samples().begin(), second->Samples().end(), 0));
  Frames(6);
  EXPECT_EQ(std::count(second->Samples().begin(), second->Samples().end(), 0), secondFilled);
  EXPECT_TRUE(HoldsTone(*third, Microphone::GetPosition("")));
}

TEST_F(MicrophoneTest, RefusesWhatItCannotRecordAndSaysWhy) {
  LogCapture log;
  struct Case {
    const char* device;
    int seconds;
    int frequency;
    const char* said;
  };
  // In the last case 3 s would need 6000000000 frames, beyond a 32-bit int.
  const Case cases[] = {
      {"USB Headset", 3, 44100, "no microphone named 'USB Headset'"},
      {"", 0, 44100, "a recording of 0 s cannot be made"},
      {"", AudioClip::kMaxSeconds + 1, 44100, "cannot be made"},
      {"", 3, 0, "sample rate of 0 Hz"},
      {"", 3, 2'000'000'000, "sample rate of 2000000000 Hz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    // Taken anew for each case, because "cannot be made" is also part of the text the 0 s case
    // expects.
    const int before = log.Count(c.said);
    EXPECT_FALSE(Microphone::Start(c.device, false, c.seconds, c.frequency));
    EXPECT_FALSE(Microphone::IsRecording(c.device));
    EXPECT_EQ(log.Count(c.said), before + 1);
  }
}

}  // namespace
}  // namespace engine::testing

/*
 * Exercises the Utils helpers for cached delays, shuffling, percent chances, PNG loading and
 * toasts. Shuffles and chances draw from the global engine::Random generator, so those tests
 * either compare its state, seed it, or count results over thousands of draws. The picture tests
 * write real files to a temporary folder and load them back. The toast test works on the shared
 * ToastQueue and has to empty it first.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CommonTest.h"
#include "engine/core/Random.h"
#include "game/common/ToastQueue.h"
#include "game/common/Utils.h"
#include "tests/support/TempFolder.h"

namespace common_test {
namespace {

using Bibloteka::Utils;

TEST(UtilsDelay, OneWaitPerExactValue) {
  // Bound by reference on purpose: the checks compare addresses, so equal durations must share one
  // object while a float that differs slightly gets its own.
  const auto& half = Utils::GetDelay(0.5f);
  EXPECT_EQ(&half, &Utils::GetDelay(0.5f));
  EXPECT_NE(&half, &Utils::GetDelay(0.50001f));
  EXPECT_EQ(half.seconds, 0.5f);
  EXPECT_EQ(Utils::GetDelay(0.50001f).seconds, 0.50001f);
  // Later entries must not move the ones handed out.
  for (int i = 1; i < 200; ++i) Utils::GetDelay(static_cast<float>(i));
  EXPECT_EQ(&half, &Utils::GetDelay(0.5f));
}

TEST(UtilsDelay, NaNWaitsNoTime) {
  // NaN is not equal to itself, so a cache that looked it up by plain comparison would miss on
  // each call and keep growing.
  const auto& nan = Utils::GetDelay(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(nan.seconds, 0.f);
  EXPECT_EQ(&nan, &Utils::GetDelay(std::numeric_limits<float>::quiet_NaN())) << "no new entry per call";
}

using UtilsTest = CommonTest;

TEST_F(UtilsTest, ShufflingFewerThanTwoElementsDrawsNothing) {
  // auto without a reference copies the generator's whole state, so a single draw by either
  // shuffle would make the final comparison fail.
  const auto before = engine::Random::Generator();
  std::vector<int> none;
  std::vector<int> one = {7};
  Utils::Shuffle(none);
  Utils::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_TRUE(engine::Random::Generator() == before);
}

TEST_F(UtilsTest, ShuffleRepeatsWithTheSeed) {
  std::vector<int> first(10), second(10);
  for (int i = 0; i < 10; ++i) first[i] = second[i] = i;
  engine::Random::Seed(42);
  Utils::Shuffle(first);
  engine::Random::Seed(42);
  Utils::Shuffle(second);
  EXPECT_EQ(first, second);
  EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}.begin()));
  // A shuffle that did nothing would pass the two checks above, so the result must also differ
  // from the sorted start.
  EXPECT_NE(first, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Each of the six orders of three elements is equally likely; a draw from the wrong range
// would rule some out (drawing k below n - 1 only gives the two rotations).
TEST_F(UtilsTest, EveryOrderIsEquallyLikely) {
  std::map<std::vector<int>, int> seen;
  constexpr int kRuns = 6000;
  for (int i = 0; i < kRuns; ++i) {
    std::vector<int> list = {0, 1, 2};
    Utils::Shuffle(list);
    ++seen[list];
  }
  // An order that never came up has no entry in the map, so the loop below could not notice it;
  // the size check does.
  ASSERT_EQ(seen.size(), 6u);
  // 6000 runs over six orders give about 1000 each. The standard deviation is near 29, so a margin
  // of 150 is roughly five deviations.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, 150);
}

TEST_F(UtilsTest, ProbabilityDrawsFromZeroToAHundredInclusive) {
  auto hits = [](int chance) {
    int count = 0;
    // 20200 is 200 times the 101 possible draws from 0 to 100, so each value turns up about 200
    // times. A chance of 50 is met by the draws 0 to 49, which gives about 50 * 200 = 10000 hits.
    for (int i = 0; i < 20200; ++i) count += Utils::Probability(chance) ? 1 : 0;
    return count;
  };
  EXPECT_EQ(hits(0), 0);
  EXPECT_EQ(hits(-5), 0);
  EXPECT_EQ(hits(101), 20200);
  EXPECT_EQ(hits(500), 20200);
  const int hundred = hits(100);  // misses only on a draw of 100: about 200 times
  EXPECT_LT(hundred, 20200);
  EXPECT_NEAR(hundred, 20000, 100);
  EXPECT_NEAR(hits(50), 10000, 300);
}

class UtilsPictureTest : public CommonTest {
 protected:
  std::filesystem::path WritePng(const std::string& name, int width, int height, int channels,
                                 const std::vector<uint8_t>& pixels) {
    const auto file = folder_ / name;
    // The last argument is the row stride in bytes, so rows must be packed without padding. EXPECT
    // is used because gtest's fatal ASSERT macros need a function that returns void.
    EXPECT_TRUE(stbi_write_png(file.c_str(), width, height, channels, pixels.data(), width * channels));
    return file;
  }

  engine::testing::TempFolder folder_;
};

TEST_F(UtilsPictureTest, LoadsAPictureWithItsSizeAndPixels) {
  // Three rows of two RGBA pixels, all different and some partly transparent, so flipped rows,
  // swapped channels or colours multiplied by alpha would show.
  const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0,
                                     1, 2, 3, 4, 250, 251, 252, 253, 9, 8, 7, 6};
  auto texture = Utils::LoadPNG(WritePng("face.png", 2, 3, 4, rgba));
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->Height(), 3);
  EXPECT_TRUE(std::ranges::equal(texture->Pixels(), rgba));
}

TEST_F(UtilsPictureTest, APictureWithoutAlphaBecomesOpaque) {
  auto texture = Utils::LoadPNG(WritePng("rgb.png", 1, 2, 3, {10, 20, 30, 40, 50, 60}));
  ASSERT_TRUE(texture);
  EXPECT_TRUE(std::ranges::equal(texture->Pixels(), std::vector<uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));
}

TEST_F(UtilsPictureTest, TheLargestSizeIsTaken) {
  // One grey channel at 4096 pixels is accepted, while the table in the next test expects 4097 to
  // be refused in either direction, so the limit is inclusive.
  auto texture = Utils::LoadPNG(WritePng("wide.png", 4096, 1, 1, std::vector<uint8_t>(4096, 7)));
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 4096);
}

TEST_F(UtilsPictureTest, GivesNothingForFilesItCannotUse) {
  const auto valid = WritePng("valid.png", 4, 4, 4, std::vector<uint8_t>(64, 200));
  // Half of a real file starts with a genuine PNG signature, so the "cut short" row gets further
  // into the decoder than plain garbage does.
  const std::string validBytes = engine::testing::ReadFile(valid);
  struct Case {
    const char* what;
    std::filesystem::path file;
  };
  const std::vector<Case> cases = {
      {"missing", folder_ / "tovis_custom_mask.png"},
      {"a folder", folder_.Path()},
      {"empty", engine::testing::WriteFile(folder_ / "empty.png", "")},
      {"garbage", engine::testing::WriteFile(folder_ / "garbage.png", "this is not a picture at all, only text")},
      {"cut short", engine::testing::WriteFile(folder_ / "cut.png", validBytes.substr(0, validBytes.size() / 2))},
      {"too wide", WritePng("too_wide.png", 4097, 1, 1, std::vector<uint8_t>(4097, 1))},
      {"too tall", WritePng("too_tall.png", 1, 4097, 1, std::vector<uint8_t>(4097, 1))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Utils::LoadPNG(c.file));
  }
}

TEST_F(UtilsTest, ToastsWaitForTheOverlayInOrderAndOnlyTheNewestAreKept) {
  // Toasts left over from earlier code in the same process would otherwise come out ahead of the
  // ones this test adds.
  while (ToastQueue::TakeNext()) {
  }
  Utils::ShowToast("Picture saved");
  Utils::ShowToast("Shared");
  EXPECT_EQ(ToastQueue::TakeNext(), "Picture saved");
  EXPECT_EQ(ToastQueue::TakeNext(), "Shared");
  EXPECT_EQ(ToastQueue::TakeNext(), std::nullopt);

  // Two more than the capacity push out the two oldest, "toast 0" and "toast 1", so the next one
  // taken is "toast 2".
  for (std::size_t i = 0; i < ToastQueue::kCapacity + 2; ++i) Utils::ShowToast("toast " + std::to_string(i));
  EXPECT_EQ(ToastQueue::TakeNext(), "toast 2");
}

}  // namespace
}  // namespace common_test

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "StorageTestSupport.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

// Big enough that a write takes a while, so kills often land in the middle of one.
std::string Payload(int step) {
  std::string text;
  const std::string unit = std::to_string(step) + ";";
  while (text.size() < 64 * 1024) text += unit;
  return text;
}

// Runs in the forked child until it is killed: each step saves twice, so a complete
// state has `payload` for `step` or for the step before.
template <class Ready>
[[noreturn]] void WriteForever(const std::filesystem::path& file, Ready ready) {
  PreferenceStore store(file);
  int step = store.GetInt("step");
  bool signalled = false;
  for (;;) {
    ++step;
    store.SetInt("step", step);
    store.SetString("payload", Payload(step));
    if (!signalled) {
      ready();
      signalled = true;
    }
  }
}

TEST(PreferenceStoreKillTest, KillingAWriterAtAnyMomentLeavesACompleteEarlierState) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  LogCapture log;
  int lastStep = 0;
  ASSERT_NO_FATAL_FAILURE(KillWritersAtRandomMoments([&](auto ready) { WriteForever(file, ready); }, [&] {
    auto document = nlohmann::json::parse(ReadFile(file), nullptr, false);
    ASSERT_FALSE(document.is_discarded()) << "the file does not parse after the kill";
    ASSERT_EQ(document.value("version", 0), 1);

    PreferenceStore store(file);
    int step = store.GetInt("step");
    EXPECT_GT(step, lastStep) << "the file went back to an older state or lost a whole step";
    std::string payload = store.GetString("payload");
    EXPECT_TRUE(payload == Payload(step) || payload == Payload(step - 1))
        << "step " << step << " with a payload of " << payload.size()
        << " bytes from another state";
    lastStep = step;
  }));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  EXPECT_TRUE(folder.FilesStartingWith("prefs.json.damaged-").empty());
  EXPECT_TRUE(folder.FilesStartingWith("prefs.json.tmp").empty());
}

}  // namespace
}  // namespace engine::testing

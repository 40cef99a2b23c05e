#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "StorageTestSupport.h"
#include "engine/storage/SaveFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

constexpr const char* kName = "savedGame99.gd";
constexpr std::size_t kLength = 64 * 1024;  // big enough that kills often land mid-write

// Runs in the forked child until it is killed. Every saved list holds one step number in
// every item, so any mix of two saves is visible.
template <class Ready>
[[noreturn]] void SaveForever(const std::filesystem::path& folder, Ready ready) {
  SaveFiles::Bind(folder);
  auto list = SaveFiles::Load<int>(kName, {0});
  int step = list.front();
  bool signalled = false;
  for (;;) {
    ++step;
    if (!SaveFiles::Save(kName, std::vector<int>(kLength, step))) ::_exit(1);
    if (!signalled) {
      ready();
      signalled = true;
    }
  }
}

TEST(SaveFilesKillTest, KillingASaveAtAnyMomentLeavesTheLastWholeList) {
  TempFolder folder;
  LogCapture log;
  int lastStep = 0;
  ASSERT_NO_FATAL_FAILURE(KillWritersAtRandomMoments([&](auto ready) { SaveForever(folder.Path(), ready); }, [&] {
    SaveFiles::Bind(folder.Path());
    auto list = SaveFiles::Load<int>(kName, {});
    ASSERT_EQ(list.size(), kLength) << "not a whole list";
    const int step = list.front();
    EXPECT_EQ(std::count(list.begin(), list.end(), step), static_cast<std::ptrdiff_t>(kLength))
        << "items from two saves";
    EXPECT_GT(step, lastStep) << "the file went back to an older list";
    lastStep = step;
  }));
  SaveFiles::Bind(std::nullopt);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  EXPECT_TRUE(folder.FilesStartingWith(std::string(kName) + ".damaged-").empty());
  EXPECT_TRUE(folder.FilesStartingWith(std::string(kName) + ".tmp").empty());
}

}  // namespace
}  // namespace engine::testing

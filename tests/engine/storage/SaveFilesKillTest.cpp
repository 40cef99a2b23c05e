#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "StorageTestSupport.h"
#include "engine/storage/SaveFiles.h"

namespace engine {
namespace {

using test::LogCapture;
using test::TempFolder;

constexpr const char* kName = "savedGame99.gd";
constexpr std::size_t kLength = 64 * 1024;  // big enough that kills often land mid-write

// Runs in the forked child until it is killed. Every saved list holds one step number in
// every item, so any mix of two saves is visible.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int readyFd) {
  SaveFiles::Bind(folder);
  auto list = SaveFiles::Load<int>(kName, {0});
  int step = list.front();
  bool signalled = false;
  for (;;) {
    ++step;
    if (!SaveFiles::Save(kName, std::vector<int>(kLength, step))) ::_exit(1);
    if (!signalled) {
      char byte = 1;
      if (::write(readyFd, &byte, 1) != 1) ::_exit(1);
      signalled = true;
    }
  }
}

pid_t StartSaver(const std::filesystem::path& folder) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    SaveForever(folder, fds[1]);
  }
  ::close(fds[1]);
  char byte = 0;
  // Wait until the child has saved at least one whole list.
  ssize_t got = pid > 0 ? ::read(fds[0], &byte, 1) : -1;
  ::close(fds[0]);
  return got == 1 ? pid : -1;
}

TEST(SaveFilesKillTest, KillingASaveAtAnyMomentLeavesTheLastWholeList) {
  TempFolder folder;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);

  LogCapture log;
  int lastStep = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    pid_t pid = StartSaver(folder.Path());
    ASSERT_GT(pid, 0) << "the saver did not start";
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended on its own, status " << status;

    SaveFiles::Bind(folder.Path());
    auto list = SaveFiles::Load<int>(kName, {});
    ASSERT_EQ(list.size(), kLength) << "not a whole list";
    const int step = list.front();
    EXPECT_EQ(std::count(list.begin(), list.end(), step), static_cast<std::ptrdiff_t>(kLength))
        << "items from two saves";
    EXPECT_GT(step, lastStep) << "the file went back to an older list";
    lastStep = step;
  }
  SaveFiles::Bind(std::nullopt);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  EXPECT_TRUE(folder.FilesStartingWith(std::string(kName) + ".damaged-").empty());
  EXPECT_TRUE(folder.FilesStartingWith(std::string(kName) + ".tmp").empty());
}

}  // namespace
}  // namespace engine

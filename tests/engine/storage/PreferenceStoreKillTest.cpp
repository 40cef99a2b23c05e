#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "StorageTestSupport.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {

using test::LogCapture;
using test::ReadFile;
using test::TempFolder;

// Big enough that a write takes a while, so kills often land in the middle of one.
std::string Payload(int step) {
  std::string text;
  const std::string unit = std::to_string(step) + ";";
  while (text.size() < 64 * 1024) text += unit;
  return text;
}

// Runs in the forked child until it is killed: each step saves twice, so a complete
// state has `payload` for `step` or for the step before.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int readyFd) {
  PreferenceStore store(file);
  int step = store.GetInt("step");
  bool signalled = false;
  for (;;) {
    ++step;
    store.SetInt("step", step);
    store.SetString("payload", Payload(step));
    if (!signalled) {
      char byte = 1;
      if (::write(readyFd, &byte, 1) != 1) ::_exit(1);
      signalled = true;
    }
  }
}

pid_t StartWriter(const std::filesystem::path& file) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    WriteForever(file, fds[1]);
  }
  ::close(fds[1]);
  char byte = 0;
  // Wait until the child has saved at least one whole step.
  ssize_t got = pid > 0 ? ::read(fds[0], &byte, 1) : -1;
  ::close(fds[0]);
  return got == 1 ? pid : -1;
}

TEST(PreferenceStoreKillTest, KillingAWriterAtAnyMomentLeavesACompleteEarlierState) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);

  LogCapture log;
  int lastStep = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    pid_t pid = StartWriter(file);
    ASSERT_GT(pid, 0) << "the writer did not start";
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;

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
  }
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  EXPECT_TRUE(folder.FilesStartingWith("prefs.json.damaged-").empty());
  EXPECT_TRUE(folder.FilesStartingWith("prefs.json.tmp").empty());
}

}  // namespace
}  // namespace engine

#pragma once
// Shared by the storage kill tests: a writer process killed at a random moment, over and over.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace engine::testing {

// Forks a child that runs `body` until it is killed. `body` calls the `ready` it is given once
// it has saved a whole state; only then does this return the child's pid (-1 when it failed).
template <class Body>
pid_t StartWriterProcess(Body body) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    body([fd = fds[1]] {
      char byte = 1;
      if (::write(fd, &byte, 1) != 1) ::_exit(1);
    });
    ::_exit(1);
  }
  ::close(fds[1]);
  char byte = 0;
  ssize_t got = pid > 0 ? ::read(fds[0], &byte, 1) : -1;
  ::close(fds[0]);
  return got == 1 ? pid : -1;
}

// Kills the writer after `pause` and reaps it; fails unless the kill is what ended it.
inline ::testing::AssertionResult KillWriterAfter(pid_t pid, std::chrono::microseconds pause) {
  std::this_thread::sleep_for(pause);
  if (::kill(pid, SIGKILL) != 0) return ::testing::AssertionFailure() << "kill failed";
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return ::testing::AssertionFailure() << "waitpid failed";
  if (!WIFSIGNALED(status)) return ::testing::AssertionFailure() << "the writer ended on its own, status " << status;
  return ::testing::AssertionSuccess();
}

// Twelve rounds of a writer killed after a random pause of up to 20 ms, each followed by
// `check` on what it left. Stops at the first fatal failure; the seed is in its trace.
template <class Body, class Check>
void KillWritersAtRandomMoments(Body body, Check check) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    pid_t pid = StartWriterProcess(body);
    ASSERT_GT(pid, 0) << "the writer did not start";
    ASSERT_TRUE(KillWriterAfter(pid, std::chrono::microseconds(delayMicroseconds(random))));
    ASSERT_NO_FATAL_FAILURE(check());
  }
}

}  // namespace engine::testing

// The game's process as a player starts it headless, through its command line.
// Targets (a quiet 8-core machine):
//   BM_ProcessToMansionFrame       at most 15 ms from starting the process to the Mansion's first
//                                  headless frame (the process's exit included), the navigation
//                                  mesh read from the build's cache
//   BM_HeadlessMansionMemory       peak_rss_MB at most 30: peak resident memory of a headless
//                                  Mansion played for 10 s in the endless mode, its monster hunting
// The runs write to a data folder of their own and log at warning level.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The process's exit code (-1 when it could not start) and its peak resident memory.
struct Finished {
  int code = -1;
  long peakKilobytes = 0;
};

Finished RunGame(std::vector<std::string> args) {
  static const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("horror-start-bench-" + std::to_string(::getpid()));
  args.insert(args.begin(), HORROR_EXECUTABLE);
  for (const char* more : {"--headless", "--data-dir"}) args.emplace_back(more);
  args.push_back(data.string());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return {};
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return {};
  return {WEXITSTATUS(status), usage.ru_maxrss};
}

void BM_ProcessToMansionFrame(benchmark::State& state) {
  // One frame of the default step.
  const std::vector<std::string> args = {"--scene", "Mansion", "--seconds", "0.016"};
  if (RunGame(args).code != 0) state.SkipWithError("the game did not run the Mansion");
  for (auto _ : state)
    if (RunGame(args).code != 0) state.SkipWithError("the game did not run the Mansion");
}
BENCHMARK(BM_ProcessToMansionFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeadlessMansionMemory(benchmark::State& state) {
  Finished run;
  for (auto _ : state) {
    run = RunGame({"--scene", "Mansion", "--seconds", "10", "--set", "mode=ENDLESS"});
    if (run.code != 0) state.SkipWithError("the game did not run the Mansion");
  }
  state.counters["peak_rss_MB"] = static_cast<double>(run.peakKilobytes) / 1024.0;
}
BENCHMARK(BM_HeadlessMansionMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

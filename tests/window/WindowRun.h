#pragma once
// Runs build/bin/horror in a window of its own under Xvfb (Mesa's software renderer).
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace window_test {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Why no window can be tested here, or nothing when one can. Also lets the game run under the
// sanitizers: Mesa's driver leaks at exit from libraries unloaded before the leak checker can
// name them, while memory errors in the game still stop it.
inline std::optional<std::string> WhyNoWindow() {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
    return "xvfb-run is not installed (scripts/setup installs it): no window to test";
  setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1:print_stacktrace=1", 1);
  return std::nullopt;
}

// The game's exit code for a run with these arguments (already quoted), its output in `log`.
inline int RunInWindow(const std::string& arguments, const std::filesystem::path& log) {
  const std::string command = "xvfb-run -a -s '-screen 0 " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                              "x24' '" HORROR_BINARY "' " + arguments + " >'" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace window_test

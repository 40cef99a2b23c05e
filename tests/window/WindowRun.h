#pragma once
// Runs build/bin/horror in a window of its own under Xvfb (Mesa's software renderer).
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
// The game writes its own code beside the log: xvfb-run answers 1 when its server is gone by
// the time it cleans up (it happens on a loaded machine), which says nothing about the game.
inline int RunInWindow(const std::string& arguments, const std::filesystem::path& log) {
  const std::filesystem::path script = log.string() + ".sh";
  const std::filesystem::path code = log.string() + ".code";
  std::filesystem::remove(code);
  std::ofstream(script) << "'" HORROR_BINARY "' " << arguments << "\necho $? >'" << code.string() << "'\n";
  const std::string command = "xvfb-run -a -s '-screen 0 " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                              "x24' sh '" + script.string() + "' >'" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  int gameCode = -1;
  if (std::ifstream(code) >> gameCode) return gameCode;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the game as RunInWindow does, expecting it to pass, and reads the interface report it
// was asked to write at `report`; an empty object, after a test failure, when there is none.
inline nlohmann::json RunForUiReport(const std::string& arguments, const std::filesystem::path& report,
                                     const std::filesystem::path& log) {
  EXPECT_EQ(RunInWindow(arguments, log), 0) << "see " << log;
  std::ifstream in(report);
  auto parsed = nlohmann::json::parse(in, nullptr, false);
  EXPECT_FALSE(parsed.is_discarded()) << "no interface report; see " << log;
  return parsed.is_discarded() ? nlohmann::json::object() : parsed;
}

}  // namespace window_test

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/App.h"
#include "app/CommandLine.h"

namespace {

// The game again, with the same arguments; when that cannot be done the run ends as it would have.
int RestartProcess(char** argv, int exitCode) {
  std::fflush(nullptr);
  execv("/proc/self/exe", argv);
  std::fprintf(stderr, "horror: could not start again: %s\n", std::strerror(errno));
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = ParseCommandLine(args, error);
  if (!options) {
    std::fprintf(stderr, "horror: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  if (options->help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  int exitCode = 0;
  bool restart = false;
  {
    App app(*options);
    exitCode = app.Run();
    restart = exitCode == 0 && app.RestartAsked();
  }
  // Only once the run has saved and let go of its data folder.
  if (restart) return RestartProcess(argv, exitCode);
  return exitCode;
}

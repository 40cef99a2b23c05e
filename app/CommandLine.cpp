#include "app/CommandLine.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Echo.h"

namespace {

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The seconds a flag takes. A step below the least is 0 as a float frame step, and the run
// would never end; one above the most is no frame at all.
struct SecondsRange {
  double min = 0;
  double max = 0;
};
constexpr SecondsRange kStepRange{1e-4, 1};
constexpr SecondsRange kSecondsRange{0, 1e7};

// The flags that take a file or folder.
std::filesystem::path* PathFlag(LaunchOptions& options, const std::string& flag) {
  if (flag == "--data-dir") return &options.dataDir;
  if (flag == "--log") return &options.logFile;
  if (flag == "--play") return &options.playFile;
  if (flag == "--screenshot") return &options.screenshotFile;
  if (flag == "--ui-report") return &options.uiReportFile;
  return nullptr;
}

}  // namespace

const char* UsageText() {
  return "usage: horror [options]\n"
         "  --headless           no window and no audio device; fixed frame step\n"
         "  --scene NAME         the first scene (default: MenuLoader, the start-up scene)\n"
         "  --seconds S          stop after S seconds of game time (in a window: of play time,\n"
         "                       pauses included)\n"
         "  --step S             frame step of a headless run in seconds, 0.0001 to 1 (default 1/60)\n"
         "  --seed N             seed of the random source, so a run repeats\n"
         "  --set FIELD=VALUE    set a session value before the first scene (repeatable)\n"
         "  --data-dir DIR       the player's data folder (preferences and saves)\n"
         "  --log FILE           write the event log, one JSON object a line\n"
         "  --play FILE          play a script: one action a line (wait, walk-to, look-at, tap,\n"
         "                       press, key, set, expect-scene, expect-near, quit), '#' starts\n"
         "                       a comment\n"
         "  --screenshot FILE    write what the window shows at the end of the run (after --seconds,\n"
         "                       or when a play script quits) as PNG; needs a display (or Xvfb),\n"
         "                       so not with --headless\n"
         "  --ui-report FILE     with --screenshot: also write what the interface drew then as JSON:\n"
         "                       every text, its box, its colour, the colour under it and their\n"
         "                       contrast, and the texts that overlap\n"
         "  --ads MODE           how every advertisement ends: watched (default), skipped,\n"
         "                       none (nothing to show) or fail\n"
         "  --offline            the device has no internet (no advertisements, no revive)\n"
         "  --stats              at exit, log the frames per second since the first scene was\n"
         "                       loaded and the peak resident memory\n"
         "  --help               this text\n"
         "without --headless the game opens a window (WASD to move, the mouse to look, a click\n"
         "to tap, Escape to pause); with no display it says so and runs headless\n"
         "exit codes: 0 done, 2 bad arguments or a scene that cannot load, 3 a failed play script\n";
}

std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = flag + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--offline") {
      options.offline = true;
    } else if (flag == "--stats") {
      options.stats = true;
    } else if (flag == "--ads") {
      auto v = value();
      if (!v) return std::nullopt;
      auto outcome = engine::ParseAdOutcome(*v);
      if (!outcome) {
        error = "--ads takes watched, skipped, none or fail, not '" + engine::Echo(*v) + "'";
        return std::nullopt;
      }
      options.ads = *outcome;
    } else if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--scene") {
      auto v = value();
      if (!v) return std::nullopt;
      options.scene = *v;
    } else if (flag == "--seconds" || flag == "--step") {
      auto v = value();
      if (!v) return std::nullopt;
      auto number = ParseNumber<double>(*v);
      const SecondsRange range = flag == "--step" ? kStepRange : kSecondsRange;
      if (!number || !(*number >= range.min && *number <= range.max)) {
        error = fmt::format("{} takes a number of seconds from {} to {}, not '{}'", flag, range.min, range.max,
                            engine::Echo(*v));
        return std::nullopt;
      }
      if (flag == "--seconds") {
        options.seconds = *number;
      } else {
        options.step = static_cast<float>(*number);
      }
    } else if (flag == "--seed") {
      auto v = value();
      if (!v) return std::nullopt;
      auto number = ParseNumber<uint64_t>(*v);
      if (!number) {
        error = "--seed takes a whole number, not '" + engine::Echo(*v) + "'";
        return std::nullopt;
      }
      options.seed = *number;
    } else if (flag == "--set") {
      auto v = value();
      if (!v) return std::nullopt;
      auto eq = v->find('=');
      if (eq == std::string::npos || eq == 0) {
        error = "--set takes FIELD=VALUE, not '" + engine::Echo(*v) + "'";
        return std::nullopt;
      }
      options.sets.emplace_back(v->substr(0, eq), v->substr(eq + 1));
    } else if (std::filesystem::path* path = PathFlag(options, flag)) {
      auto v = value();
      if (!v) return std::nullopt;
      *path = *v;
    } else {
      error = "unknown argument '" + engine::Echo(flag) + "'";
      return std::nullopt;
    }
  }
  if (options.headless && !options.screenshotFile.empty()) {
    error = "--screenshot needs a window, so it cannot go with --headless";
    return std::nullopt;
  }
  if (!options.uiReportFile.empty() && options.screenshotFile.empty()) {
    error = "--ui-report is written with the screenshot, so it needs --screenshot";
    return std::nullopt;
  }
  return options;
}

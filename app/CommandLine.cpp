/*
 * Turns the command line's words into LaunchOptions and builds the help text, both from the one
 * table kFlags. ParseCommandLine finds the row of a word, takes the next word as its value unless
 * the row is a switch, and calls the row's parse function, which stores the value or returns the
 * reason it refused. Rules that tie two flags together are checked after all words are read. Scene
 * names, session fields and languages are taken as plain text here and looked up when the run
 * starts.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Echo.h"

namespace {

// What a flag's value must be, for a flag that takes a number (both ends included; NaN is not
// in any range).
struct NumberRange {
  // Rows that give no range keep 0 to 0, which their parse functions do not read.
  double least = 0;
  double most = 0;

  bool Holds(double value) const { return value >= least && value <= most; }
  // "a number of seconds from 0 to 10000000".
  std::string Describe(std::string_view unit) const { return fmt::format("a number of {} from {} to {}", unit, least, most); }
};

// A step below the least is 0 as a float frame step, and the run would never end; one above
// the most is no frame at all.
constexpr NumberRange kStepRange{1e-4, 1};
// The upper end is about 116 days of game time.
constexpr NumberRange kSecondsRange{0, 1e7};

// Parsing only tells None from the rest, to know whether a value follows. What a value may hold is
// decided by the row's parse function, so changing a kind alone does not change what is accepted.
enum class ValueKind {
  None,         // a switch
  Text,         // a name or a choice
  Path,         // a file or folder
  Seconds,      // a number of seconds in the flag's range
  WholeNumber,  // 0 or more
};

// Declared ahead because Parser takes a Flag and Flag holds a Parser.
struct Flag;
// Reads `value` (empty for a switch) into the options; says why when it cannot.
using Parser = std::optional<std::string> (*)(const Flag& flag, const std::string& value, LaunchOptions& options);

// One row of the table. The views own no text, so they must point at literals. ParseCommandLine
// calls parse without a null check, so a new row must name a function.
struct Flag {
  std::string_view name;
  ValueKind kind = ValueKind::None;
  std::string_view value;  // what --help calls the value
  std::string_view help;   // lines after the first start with '\n'
  Parser parse = nullptr;
  NumberRange range{};  // Seconds: the values taken
};

// Takes the text only when the whole of it is one number: "12x", " 12", "+12" and an empty text
// give nothing, and so does a number too large for T. The locale plays no part, so the decimal
// sign is a point.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The number of seconds in `text`, or why not.
std::optional<std::string> ReadSeconds(const Flag& flag, const std::string& text, double& out) {
  auto number = ParseNumber<double>(text);
  // from_chars reads "inf" and "nan" as doubles, so the range check is what refuses them. `out` is
  // left alone on a refusal.
  if (!number || !flag.range.Holds(*number))
    return fmt::format("{} takes {}, not '{}'", flag.name, flag.range.Describe("seconds"), engine::Echo(text));
  out = *number;
  return std::nullopt;
}

// The member is a template argument, so each switch gets a plain function of its own that fits the
// Parser pointer without a capture.
template <bool LaunchOptions::*Member>
std::optional<std::string> SwitchOn(const Flag&, const std::string&, LaunchOptions& options) {
  options.*Member = true;
  return std::nullopt;
}

// Serves text and paths alike and refuses nothing. An empty value leaves the field as if the flag
// had not been given, and a repeated flag keeps its last value.
template <class T, T LaunchOptions::*Member>
std::optional<std::string> Store(const Flag&, const std::string& value, LaunchOptions& options) {
  options.*Member = value;
  return std::nullopt;
}

std::optional<std::string> Seconds(const Flag& flag, const std::string& value, LaunchOptions& options) {
  double seconds = 0.0;
  auto error = ReadSeconds(flag, value, seconds);
  // The field is optional, so --seconds 0 is kept apart from no limit at all.
  if (!error) options.seconds = seconds;
  return error;
}

std::optional<std::string> Step(const Flag& flag, const std::string& value, LaunchOptions& options) {
  double step = 0.0;
  auto error = ReadSeconds(flag, value, step);
  // The range was checked on the double; its least value, 0.0001, is still well above 0 as a
  // float.
  if (!error) options.step = static_cast<float>(step);
  return error;
}

std::optional<std::string> Seed(const Flag& flag, const std::string& value, LaunchOptions& options) {
  // An unsigned type makes from_chars refuse "-1" instead of wrapping it to a huge seed.
  auto number = ParseNumber<uint64_t>(value);
  if (!number) return fmt::format("{} takes a whole number, not '{}'", flag.name, engine::Echo(value));
  options.seed = *number;
  return std::nullopt;
}

std::optional<std::string> SessionValue(const Flag& flag, const std::string& value, LaunchOptions& options) {
  // The first '=' splits the text, so "A=b=c" sets A to "b=c" and "A=" sets A to an empty value,
  // while "=b" is refused for want of a field.
  const auto eq = value.find('=');
  if (eq == std::string::npos || eq == 0) return fmt::format("{} takes FIELD=VALUE, not '{}'", flag.name, engine::Echo(value));
  options.sets.emplace_back(value.substr(0, eq), value.substr(eq + 1));
  return std::nullopt;
}

std::optional<std::string> Ads(const Flag& flag, const std::string& value, LaunchOptions& options) {
  auto outcome = engine::ParseAdOutcome(value);
  if (!outcome) return fmt::format("{} takes watched, skipped, none or fail, not '{}'", flag.name, engine::Echo(value));
  options.ads = *outcome;
  return std::nullopt;
}

// The window's size as WIDTHxHEIGHT, each side within what a desktop shows.
std::optional<std::string> WindowSize(const Flag& flag, const std::string& value, LaunchOptions& options) {
  constexpr int kLeast = 320, kMost = 7680;
  // "1280x720" splits into 1280 and 720. "1280x" leaves an empty height, "1280X720" has no small
  // x, and "1280x720x2" leaves "720x2", which is not a whole number; all three are refused.
  const auto x = value.find('x');
  const auto width = x == std::string::npos ? std::nullopt : ParseNumber<int>(value.substr(0, x));
  const auto height = x == std::string::npos ? std::nullopt : ParseNumber<int>(value.substr(x + 1));
  // The two empty checks come first, as the comparisons after them read the numbers.
  if (!width || !height || *width < kLeast || *height < kLeast || *width > kMost || *height > kMost)
    return fmt::format("{} takes WIDTHxHEIGHT in pixels, each from {} to {}, not '{}'", flag.name, kLeast, kMost,
                       engine::Echo(value));
  options.windowWidth = *width;
  options.windowHeight = *height;
  return std::nullopt;
}

using Path = std::filesystem::path;

// In the order --help lists them.
constexpr Flag kFlags[] = {
    {"--headless", ValueKind::None, "", "no window and no audio device; fixed frame step",
     SwitchOn<&LaunchOptions::headless>},
    {"--scene", ValueKind::Text, "NAME", "the first scene (default: Consent, the start-up scene)",
     Store<std::string, &LaunchOptions::scene>},
    {"--seconds", ValueKind::Seconds, "S",
     "stop after S seconds of game time (in a window: of play time,\npauses included)", Seconds, kSecondsRange},
    {"--step", ValueKind::Seconds, "S", "frame step of a headless run in seconds, 0.0001 to 1 (default 1/60)", Step,
     kStepRange},
    {"--seed", ValueKind::WholeNumber, "N", "seed of the random source, so a run repeats", Seed},
    {"--set", ValueKind::Text, "FIELD=VALUE", "set a session value before the first scene (repeatable)", SessionValue},
    {"--data-dir", ValueKind::Path, "DIR", "the player's data folder (preferences and saves)",
     Store<Path, &LaunchOptions::dataDir>},
    {"--log", ValueKind::Path, "FILE", "write the event log, one JSON object a line",
     Store<Path, &LaunchOptions::logFile>},
    {"--play", ValueKind::Path, "FILE",
     "play a script: one action a line (wait, walk-to, look-at, tap,\n"
     "press, key, type, scroll, drop, set, expect-scene, expect-near,\n"
     "quit), '#' starts a comment",
     Store<Path, &LaunchOptions::playFile>},
    {"--screenshot", ValueKind::Path, "FILE",
     "write what the window shows at the end of the run (after --seconds,\n"
     "or when a play script quits) as PNG; needs a display (or Xvfb),\n"
     "so not with --headless",
     Store<Path, &LaunchOptions::screenshotFile>},
    {"--ui-report", ValueKind::Path, "FILE",
     "with --screenshot: also write what the interface drew then as JSON:\n"
     "every text, its box, its colour, the colour under it and their\n"
     "contrast, and the texts that overlap",
     Store<Path, &LaunchOptions::uiReportFile>},
    {"--window", ValueKind::Text, "WxH", "the window's size in pixels (default 1280x720)", WindowSize},
    {"--ads", ValueKind::Text, "MODE",
     "how every advertisement ends: watched (default), skipped,\nnone (nothing to show) or fail", Ads},
    {"--offline", ValueKind::None, "", "the device has no internet (no advertisements, no revive)",
     SwitchOn<&LaunchOptions::offline>},
    {"--language", ValueKind::Text, "NAME",
     "choose the interface language as the options do (kept for later\nruns): English, Arabic, German, Spanish, French, Indonesian,\nSwedish, Portuguese, Russian, Ukrainian, Japanese, Vietnamese,\nTurkish, Thai, Korean or \"Chinese Traditional\"",
     Store<std::string, &LaunchOptions::language>},
    {"--stats", ValueKind::None, "",
     "at exit, log the frames per second since the first scene was\nloaded, the frame time that 99% of frames kept "
     "within and the\npeak resident memory",
     SwitchOn<&LaunchOptions::stats>},
    {"--help", ValueKind::None, "", "this text", SwitchOn<&LaunchOptions::help>},
};

// Matches the whole word, so "--seed=5" is unknown: a value has to be the next word. The pointer
// is into the static table and stays good for the whole program; null means no such flag.
const Flag* FindFlag(std::string_view name) {
  // The short form is an alias here and has no row, so --help does not list it.
  if (name == "-h") name = "--help";
  for (const Flag& flag : kFlags)
    if (flag.name == name) return &flag;
  return nullptr;
}

// "  --seconds S          stop after ...", its further lines under the first.
std::string HelpLines(const Flag& flag) {
  constexpr size_t kColumn = 23;
  std::string head = "  " + std::string(flag.name);
  if (!flag.value.empty()) head += " " + std::string(flag.value);
  // "  --seconds S" has 13 characters and is padded to 23. A head of 23 or more would still get
  // one space before its help.
  head.resize(std::max(head.size() + 1, kColumn), ' ');
  std::string text = head;
  for (char c : flag.help) text += c == '\n' ? "\n" + std::string(kColumn, ' ') : std::string(1, c);
  return text + "\n";
}

}  // namespace

const char* UsageText() {
  // Built on the first call and kept, so the pointer returned below stays good while the program
  // runs.
  static const std::string text = [] {
    std::string usage = "usage: horror [options]\n";
    for (const Flag& flag : kFlags) usage += HelpLines(flag);
    return usage +
           "without --headless the game opens a window (WASD to move, the mouse to look, a click\n"
           "to tap, Escape to pause); with no display it says so and runs headless\n"
           "exit codes: 0 done, 2 bad arguments or a scene that cannot load, 3 a failed play script\n";
  }();
  return text.c_str();
}

// `args` must not hold the program's name. The first bad word ends the parse, and --help does not
// cut it short: the words after it are still checked.
std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const Flag* flag = FindFlag(args[i]);
    if (!flag) {
      error = "unknown argument '" + engine::Echo(args[i]) + "'";
      return std::nullopt;
    }
    std::string value;
    if (flag->kind != ValueKind::None) {
      // The next word is taken as it stands, even when it looks like a flag: "--scene --headless"
      // asks for a scene named "--headless".
      if (i + 1 >= args.size()) {
        error = args[i] + " needs a value";
        return std::nullopt;
      }
      // Moving the index here keeps the loop from reading the value as a flag.
      value = args[++i];
    }
    // A returned text is the reason for a refusal; an empty optional means the value was stored.
    if (auto refused = flag->parse(*flag, value, options)) {
      error = std::move(*refused);
      return std::nullopt;
    }
  }
  // Checked after the loop, so the order in which the two flags were given does not matter.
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

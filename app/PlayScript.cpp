/*
 * Turns script text into a list of actions, or into one message naming the first bad line. Each
 * line loses its comment and outer blanks, its first word is looked up in a table of verbs, and
 * the rest goes to the reader for that verb, which fills the action or returns what is wrong. The
 * helpers pass views into the line being read, so whatever an action keeps is copied into its own
 * strings. Reading the file is a separate step that hands back plain text.
 */
#include "app/PlayScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Echo.h"
#include "engine/core/FileLimit.h"

namespace {

// The carriage return is included so that lines ending in CR LF parse like the others.
constexpr std::string_view kSpace = " \t\r";

// A blank string is handled first, since substr would throw on npos. For "  a b " the first index
// is 2 and the last 4, giving the 3 characters "a b".
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// The first word and the trimmed rest.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view s) {
  // Expects trimmed input, as a leading blank would yield an empty word. "wait  2" gives "wait"
  // and "2"; a lone word gives an empty rest.
  const auto end = s.find_first_of(kSpace);
  if (end == std::string_view::npos) return {s, {}};
  return {s.substr(0, end), Trim(s.substr(end))};
}

// Reads a finite number that is zero or more and takes up the whole text. "2s" fails because
// reading stops before the end, "-1" is negative, and "inf" parses but is not finite. An empty
// text fails too.
std::optional<double> Seconds(std::string_view text) {
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

std::optional<PlayTarget> Target(std::string_view text) {
  struct Prefix {
    std::string_view text;
    PlayTargetKind kind;
  };
  constexpr std::array prefixes{Prefix{"name:", PlayTargetKind::Name}, Prefix{"path:", PlayTargetKind::Path},
                                Prefix{"tag:", PlayTargetKind::Tag}};
  // A bare "name:" is refused, as it names nothing. What follows the prefix is kept as it stands,
  // spaces included.
  for (const Prefix& p : prefixes)
    if (text.starts_with(p.text) && text.size() > p.text.size())
      return PlayTarget{p.kind, std::string(text.substr(p.text.size()))};
  return std::nullopt;
}

struct Verb {
  std::string_view word;
  PlayVerb verb;
};
// Matched whole and case-sensitively. A new verb needs an entry here, a case in ReadArguments and
// one in PlayRunner::Step.
constexpr std::array kVerbs{Verb{"wait", PlayVerb::Wait},
                            Verb{"walk-to", PlayVerb::WalkTo},
                            Verb{"look-at", PlayVerb::LookAt},
                            Verb{"tap", PlayVerb::Tap},
                            Verb{"press", PlayVerb::Press},
                            Verb{"key", PlayVerb::Key},
                            Verb{"type", PlayVerb::Type},
                            Verb{"scroll", PlayVerb::Scroll},
                            Verb{"drop", PlayVerb::Drop},
                            Verb{"set", PlayVerb::Set},
                            Verb{"expect-scene", PlayVerb::ExpectScene},
                            Verb{"expect-near", PlayVerb::ExpectNear},
                            Verb{"quit", PlayVerb::Quit}};

std::optional<std::string> ReadExpectScene(std::string_view args, PlayAction& action) {
  auto [scene, rest] = SplitWord(args);
  if (scene.empty()) return "expect-scene takes a scene name";
  action.name = std::string(scene);
  if (rest.empty()) return std::nullopt;
  auto [within, seconds] = SplitWord(rest);
  // A wrong word and a bad number both leave the limit empty, so one check below catches either:
  // "Mansion in 5" and "Mansion within x" give the same usage message.
  action.within = within == "within" ? Seconds(seconds) : std::nullopt;
  if (!action.within) return fmt::format("expect-scene takes NAME [within S], not '{}'", engine::Echo(args));
  return std::nullopt;
}

std::optional<std::string> ReadExpectNear(std::string_view args, PlayAction& action) {
  const auto usage = [&] {
    return fmt::format("expect-near takes TARGET METRES [within S], not '{}'", engine::Echo(args));
  };
  // Peeled off word by word: "name:Enemy_Dog 8 within 60" gives the target, then 8, then "within
  // 60". A target here therefore cannot hold a space, unlike those of walk-to, look-at and tap.
  auto [targetText, rest] = SplitWord(args);
  auto [metresText, limit] = SplitWord(rest);
  auto target = Target(targetText);
  auto metres = Seconds(metresText);  // a plain number either way
  if (!target || !metres) return usage();
  action.target = *target;
  action.metres = *metres;
  if (limit.empty()) return std::nullopt;
  auto [within, seconds] = SplitWord(limit);
  action.within = within == "within" ? Seconds(seconds) : std::nullopt;
  if (!action.within) return usage();
  return std::nullopt;
}

// A path may hold spaces, so only a last "within S" that reads as seconds is the time limit.
std::optional<std::string> ReadPress(std::string_view args, PlayAction& action) {
  if (args.empty()) return "press takes the object path of a button, toggle or slider";
  // The whole text is the path unless a valid limit is found below, so the early returns are
  // successes and not errors.
  action.name = std::string(args);
  constexpr std::string_view kWithin = " within ";
  // Searching from the end keeps an earlier "within" in the path: "A within 3 within 10" is the
  // path "A within 3" with a limit of 10, while "Menu within Reach" stays a path.
  const auto at = args.rfind(kWithin);
  if (at == std::string_view::npos) return std::nullopt;
  const auto seconds = Seconds(Trim(args.substr(at + kWithin.size())));
  const std::string_view path = Trim(args.substr(0, at));
  if (!seconds || path.empty()) return std::nullopt;
  action.name = std::string(path);
  action.within = seconds;
  return std::nullopt;
}

// What is wrong with the arguments, or nothing once they are read into `action`.
std::optional<std::string> ReadArguments(std::string_view word, std::string_view args, PlayAction& action,
                                         const std::filesystem::path& folder) {
  // The verb must already be set in the action; the word serves the error message that three verbs
  // share.
  switch (action.verb) {
    case PlayVerb::Wait: {
      auto seconds = Seconds(args);
      if (!seconds) return fmt::format("wait takes a number of seconds, not '{}'", engine::Echo(args));
      action.seconds = *seconds;
      return std::nullopt;
    }
    case PlayVerb::WalkTo:
    case PlayVerb::LookAt:
    case PlayVerb::Tap: {
      auto target = Target(args);
      if (!target) return fmt::format("{} takes name:NAME, path:A/B/C or tag:TAG, not '{}'", word, engine::Echo(args));
      action.target = *target;
      return std::nullopt;
    }
    case PlayVerb::Press:
      return ReadPress(args, action);
    case PlayVerb::Key: {
      auto key = engine::KeyCodeFromName(args);
      if (!key) return fmt::format("there is no key named '{}'", engine::Echo(args));
      action.key = *key;
      return std::nullopt;
    }
    case PlayVerb::Type:
      if (args.empty()) return "type takes the text to type";
      action.value = std::string(args);
      return std::nullopt;
    case PlayVerb::Scroll: {
      // Not read through Seconds, because a negative count is valid here and scrolls the other
      // way.
      double notches = 0.0;
      auto [end, ec] = std::from_chars(args.data(), args.data() + args.size(), notches);
      if (ec != std::errc() || end != args.data() + args.size() || !std::isfinite(notches) || args.empty())
        return fmt::format("scroll takes a number of notches, not '{}'", engine::Echo(args));
      action.notches = notches;
      return std::nullopt;
    }
    case PlayVerb::Drop: {
      if (args.empty()) return "drop takes the file to drop on the window";
      const std::filesystem::path file{std::string(args)};
      // With an empty folder a relative path stays as it was written.
      action.value = (file.is_relative() ? folder / file : file).string();
      return std::nullopt;
    }
    case PlayVerb::Set: {
      // Split at the first '=', so the value may hold more of them: "a=b=c" sets a to "b=c". An
      // empty value is accepted, an empty field is not. Whether the field exists is found out when
      // the action runs.
      const auto eq = args.find('=');
      if (eq == std::string_view::npos || eq == 0)
        return fmt::format("set takes FIELD=VALUE, not '{}'", engine::Echo(args));
      action.name = std::string(Trim(args.substr(0, eq)));
      action.value = std::string(Trim(args.substr(eq + 1)));
      return std::nullopt;
    }
    case PlayVerb::ExpectScene:
      return ReadExpectScene(args, action);
    case PlayVerb::ExpectNear:
      return ReadExpectNear(args, action);
    case PlayVerb::Quit:
      if (!args.empty()) return fmt::format("quit takes nothing, not '{}'", engine::Echo(args));
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

// Stops at the first bad line and returns none of the actions read before it. A text with nothing
// but blanks and comments is a valid script without actions.
std::optional<PlayScript> ParsePlayScript(std::string_view text, std::string& error,
                                          const std::filesystem::path& folder) {
  PlayScript script;
  std::istringstream lines{std::string(text)};
  std::string raw;
  // Blank and comment lines are counted too, so the number matches what an editor shows.
  for (int number = 1; std::getline(lines, raw); ++number) {
    // A '#' cuts the line wherever it stands, inside an argument as well; without one, find
    // returns npos and the whole line is kept.
    const std::string_view line = Trim(std::string_view(raw).substr(0, raw.find('#')));
    if (line.empty()) continue;
    auto [word, args] = SplitWord(line);
    const auto verb =
        std::find_if(kVerbs.begin(), kVerbs.end(), [word = word](const Verb& v) { return v.word == word; });
    if (verb == kVerbs.end()) {
      error = fmt::format("line {}: there is no action '{}'", number, engine::Echo(word));
      return std::nullopt;
    }
    PlayAction action;
    action.line = number;
    // Copied, since the view points into raw, which the next getline overwrites.
    action.text = std::string(line);
    action.verb = verb->verb;
    if (auto why = ReadArguments(word, args, action, folder)) {
      error = fmt::format("line {}: {}", number, *why);
      return std::nullopt;
    }
    script.actions.push_back(std::move(action));
  }
  return script;
}

std::optional<std::string> ReadPlayScriptFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // The error_code overload reports a missing or unreachable path as false and does not throw. A
  // folder is turned away here as well.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "is not a file";
    return std::nullopt;
  }
  // A script is a few hundred lines.
  return engine::ReadFileWithin(file, {"a play script", engine::kMebibyte}, error);
}

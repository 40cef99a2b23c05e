/*
 * Checks how command-line arguments become LaunchOptions: the flags that are read, the defaults,
 * the refusals with their reasons, and the agreement between the help text and the parser. The
 * tests go through Parse, which returns the options or nothing and hands out the error text on
 * request. The refusals are a table, so a new bad argument needs only a new row.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"

namespace {

// An empty result means that the arguments were refused; errorOut is for the tests that look at
// the reason.
std::optional<LaunchOptions> Parse(std::vector<std::string> args, std::string* errorOut = nullptr) {
  std::string error;
  auto options = ParseCommandLine(args, error);
  if (errorOut) *errorOut = error;
  return options;
}

TEST(CommandLineTest, ReadsEveryFlag) {
  auto o = Parse({"--headless", "--scene", "Mansion", "--seconds", "5", "--step", "0.02", "--seed", "42", "--set",
                  "difficulty=Casual", "--set", "enemy=Charlie", "--data-dir", "/tmp/d", "--log", "/tmp/l.jsonl",
                  "--play", "tests/e2e/walk.play", "--stats"});
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->scene, "Mansion");
  EXPECT_EQ(o->seconds, 5.0);
  // 0.02 has no exact binary value, so the step is compared with a float's tolerance.
  EXPECT_FLOAT_EQ(o->step, 0.02f);
  EXPECT_EQ(o->seed, 42u);
  // Repeated --set flags add up in the order given, and each is split at its equals sign.
  ASSERT_EQ(o->sets.size(), 2u);
  EXPECT_EQ(o->sets[1], (std::pair<std::string, std::string>{"enemy", "Charlie"}));
  EXPECT_EQ(o->dataDir, "/tmp/d");
  EXPECT_EQ(o->logFile, "/tmp/l.jsonl");
  EXPECT_EQ(o->playFile, "tests/e2e/walk.play");
  EXPECT_TRUE(o->stats);

  // Parsed apart from the run above; --ui-report is given together with --screenshot because it is
  // refused without it.
  auto window = Parse({"--screenshot", "/tmp/s.png", "--ui-report", "/tmp/s.json", "--window", "800x600"});
  ASSERT_TRUE(window);
  EXPECT_EQ(window->screenshotFile, "/tmp/s.png");
  EXPECT_EQ(window->uiReportFile, "/tmp/s.json");
  EXPECT_EQ(window->windowWidth, 800);
  EXPECT_EQ(window->windowHeight, 600);
}

TEST(CommandLineTest, DefaultsNeedNoFlags) {
  auto o = Parse({});
  ASSERT_TRUE(o);
  EXPECT_FALSE(o->headless);
  EXPECT_TRUE(o->scene.empty());
  EXPECT_FALSE(o->seconds);
  EXPECT_FLOAT_EQ(o->step, 1.f / 60.f);
  EXPECT_FALSE(o->stats);
  EXPECT_EQ(o->windowWidth, 1280);
  EXPECT_EQ(o->windowHeight, 720);
}

TEST(CommandLineTest, RefusesBadArgumentsWithAReason) {
  struct Case {
    std::vector<std::string> args;
    // A part of the expected message is enough, so the wording around it may change.
    const char* mentions;
  };
  // The rows sit on both sides of each range. "nan" compares false with both limits, so a check
  // for "too small or too large" alone would let it through. 1e-30 does fit in a float, so there
  // it is the lower limit of 0.0001 that has to refuse.
  const Case cases[] = {
      {{"--scene"}, "--scene needs a value"},
      {{"--seconds", "soon"}, "'soon'"},
      {{"--seconds", "-1"}, "--seconds takes a number of seconds from 0 to 10000000, not '-1'"},
      {{"--step", "0"}, "--step takes a number of seconds from 0.0001 to 1, not '0'"},
      // Positive, but 0 as a float frame step: the run would never end.
      {{"--step", "1e-50"}, "--step takes a number of seconds from 0.0001 to 1, not '1e-50'"},
      {{"--step", "1e-30"}, "from 0.0001 to 1"},
      {{"--step", "2"}, "from 0.0001 to 1"},
      {{"--step", "nan"}, "from 0.0001 to 1"},
      {{"--seconds", "inf"}, "'inf'"},
      {{"--seconds", "1e300"}, "from 0 to 10000000"},
      {{"--seed", "-3"}, "whole number"},
      {{"--set", "difficulty"}, "FIELD=VALUE"},
      {{"--set", "=Casual"}, "FIELD=VALUE"},
      {{"--fly"}, "unknown argument '--fly'"},
      {{"--play"}, "--play needs a value"},
      {{"--ui-report", "/tmp/s.json"}, "needs --screenshot"},
      {{"--window", "800"}, "--window takes WIDTHxHEIGHT in pixels, each from 320 to 7680, not '800'"},
      {{"--window", "800x"}, "WIDTHxHEIGHT"},
      {{"--window", "100x600"}, "WIDTHxHEIGHT"},
      {{"--window", "800x-600"}, "WIDTHxHEIGHT"},
      {{"--window", "99999x600"}, "WIDTHxHEIGHT"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

// --help and the parser read one table: every flag the help lists is one the parser knows.
TEST(CommandLineTest, EveryFlagTheHelpListsIsParsed) {
  std::istringstream help(UsageText());
  int listed = 0;
  for (std::string line; std::getline(help, line);) {
    if (!line.starts_with("  --")) continue;
    // Cuts the flag out of its line: in "  --seed N" the next space is at 8, so 6 characters from
    // position 2 give "--seed". With no space after the flag, the length is huge and substr takes
    // the rest of the line.
    const std::string flag = line.substr(2, line.find(' ', 2) - 2);
    ++listed;
    std::string error;
    // The value "1" need not suit the flag, as with --window, so the result is ignored and only
    // the "unknown argument" error for the flag itself counts.
    Parse({flag, "1"}, &error);
    EXPECT_NE(error, "unknown argument '" + flag + "'");
  }
  // Guards the loop: if the help's layout changed and no line matched, the test would otherwise
  // pass without checking a flag.
  EXPECT_GT(listed, 0) << "no flag found in the help";
}

}  // namespace

#pragma once
// The flags of build/bin/horror. They are a public interface: tests, benchmarks and players use them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/Advertising.h"

struct LaunchOptions {
  bool headless = false;
  bool help = false;
  std::string scene;                        // empty: the game's start-up scene
  std::optional<double> seconds;            // stop after this much game time
  float step = 1.f / 60.f;                  // fixed frame step of a headless run
  uint64_t seed = 0;
  std::vector<std::pair<std::string, std::string>> sets;  // --set FIELD=VALUE, in order
  std::filesystem::path dataDir;            // empty: the default data folder
  std::filesystem::path logFile;            // empty: no event log
  std::filesystem::path playFile;           // empty: no play script
  engine::AdOutcome ads = engine::AdOutcome::Watched;  // how every advertisement of the run ends
  bool offline = false;                     // the device reports no internet
  std::filesystem::path screenshotFile;     // empty: none; else the window's last picture as PNG
  std::filesystem::path uiReportFile;       // empty: none; else what the interface drew then, as JSON
  bool stats = false;                       // log frames per second and peak memory at exit
  int windowWidth = 1280;                   // pixels of the window's drawing area
  int windowHeight = 720;
  std::string language;                     // empty: the stored one; else chosen as in the options
};

// Parses argv[1..]; on a bad argument returns nothing and says why in `error`.
std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

const char* UsageText();

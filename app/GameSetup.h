#pragma once
// Everything a run of the game installs before its first scene: the subsystems, the layers, the
// component types, the texts and where scenes come from. Tests and benchmarks that run the real
// maps set the game up through here, so they run what the player runs.
//
//   engine::Runtime runtime({.fixedDeltaTime = 0.02f});
//   InstallGame(runtime, {.navigationCache = GeneratedContentFolder() / "scenes"});
//   runtime.Scenes().LoadNow("Mansion");
#include <filesystem>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/Advertising.h"

struct GameSetup {
  engine::AudioMode audio = engine::AudioMode::Headless;
  // Folder of the navigation mesh caches; none: every mesh is built when its scene loads.
  std::optional<std::filesystem::path> navigationCache;
  engine::AdsOptions ads{};
  bool online = true;  // the device can reach the internet
  bool desktop = false;  // a player's window: links open in the desktop's browser
};

// The game's own content, and the maps written from floor plans at build time.
std::filesystem::path ContentFolder();
std::filesystem::path GeneratedContentFolder();

// Returns the scripted input, where play scripts put their touches and keys.
engine::ScriptedInput& InstallGame(engine::Runtime& runtime, const GameSetup& setup);

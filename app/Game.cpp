#include "app/Game.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>

#include "app/DemoNarrator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Localization.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/common/GameSession.h"
#include "game/common/MessengerSubsystem.h"
#include "game/common/RegisterCommonComponents.h"

namespace {

constexpr const char* kStartupScene = "Demo";
constexpr const char* kPreferencesFile = "preferences.json";

std::filesystem::path ContentFolder() {
  if (const char* env = std::getenv("HORROR_CONTENT_DIR"); env && *env) return env;
  return HORROR_DEFAULT_CONTENT_DIR;
}

// The maps written from floor plans at build time.
std::filesystem::path GeneratedContentFolder() {
  if (const char* env = std::getenv("HORROR_GENERATED_CONTENT_DIR"); env && *env) return env;
  return HORROR_GENERATED_CONTENT_DIR;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "horror: %s\n", message.c_str());
  engine::EventLog::Error(message);
  return 2;
}

void RegisterComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  engine::RegisterAudioComponents(registry);
  RegisterCommonComponents(registry);
  DemoNarrator::Register(registry);
}

}  // namespace

int RunGame(const LaunchOptions& options) {
  if (!options.logFile.empty() && !engine::EventLog::Open(options.logFile))
    return Fail("cannot write the event log " + options.logFile.string());

  std::filesystem::path dataDir = options.dataDir.empty() ? engine::DefaultDataFolder() : options.dataDir;
  engine::PreferenceStore preferences(dataDir / kPreferencesFile);
  preferences.SetChangeObserver([](std::string_view key, const std::string& value) {
    engine::EventLog::Write("pref", {{"key", key}, {"value", value}});
  });
  engine::PlayerPrefs::Bind(&preferences);

  int exitCode = 0;
  {
    engine::Runtime runtime({.fixedDeltaTime = 0.02f, .seed = options.seed});
    runtime.AddSubsystem(std::make_unique<MessengerSubsystem>());
    engine::InstallAudio(runtime, options.headless ? engine::AudioMode::Headless : engine::AudioMode::Device,
                         {.contentFolder = ContentFolder()});
    RegisterComponents();
    engine::Localization::Load(ContentFolder() / "localization");
    engine::SceneManager::SetSource(
        std::make_unique<engine::SceneFile>(ContentFolder(), std::vector<std::filesystem::path>{GeneratedContentFolder()}));

    for (const auto& [field, value] : options.sets) {
      std::string error;
      if (!GameSession::SetField(field, value, error)) {
        exitCode = Fail("--set " + field + "=" + value + ": " + error);
        break;
      }
    }
    const std::string first = options.scene.empty() ? kStartupScene : options.scene;
    if (exitCode == 0 && !engine::SceneManager::Exists(first)) exitCode = Fail("there is no scene named '" + first + "'");
    if (exitCode == 0 && !runtime.LoadNow(first)) exitCode = Fail("the scene '" + first + "' cannot be loaded");

    if (exitCode == 0) {
      if (!options.headless) spdlog::info("there is no window yet: running headless");
      while (!runtime.IsQuitting() && (!options.seconds || runtime.GetClock().time < *options.seconds - 1e-9))
        runtime.Step(options.step);
    }
  }
  engine::PlayerPrefs::Bind(nullptr);
  engine::EventLog::Close();
  return exitCode;
}

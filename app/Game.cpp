#include "app/Game.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>

#include "app/DemoNarrator.h"
#include "app/PlayRunner.h"
#include "app/PlayScript.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentFolder.h"
#include "engine/core/EventLog.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RegisterInputComponents.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Physics.h"
#include "engine/player/FirstPersonController.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderAssets.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/ObscuredStore.h"
#include "engine/storage/SaveFiles.h"
#include "engine/text/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/common/GameSession.h"
#include "game/common/MessengerSubsystem.h"
#include "game/common/RegisterCommonComponents.h"
#include "game/economy/RegisterEconomyComponents.h"
#include "game/match/RegisterMatchComponents.h"
#include "game/world/RegisterWorldComponents.h"

namespace {

constexpr const char* kStartupScene = "Demo";
constexpr const char* kPreferencesFile = "preferences.json";

std::filesystem::path ContentFolder() { return engine::ContentFolderFromEnvironment(HORROR_DEFAULT_CONTENT_DIR); }

// The maps written from floor plans at build time.
std::filesystem::path GeneratedContentFolder() {
  if (const char* env = std::getenv("HORROR_GENERATED_CONTENT_DIR"); env && *env) return env;
  return HORROR_GENERATED_CONTENT_DIR;
}

constexpr int kPlayScriptFailed = 3;

int Fail(const std::string& message, int exitCode = 2) {
  std::fprintf(stderr, "horror: %s\n", message.c_str());
  engine::EventLog::Error(message);
  return exitCode;
}

// The layers scenes name besides the built-in ones.
void DefineLayers() {
  engine::LayerMask::Define(8, "Interactable");
  engine::LayerMask::Define(9, "LocalPlayer");
  engine::LayerMask::Define(10, "Enemy");
}

void RegisterComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  engine::RegisterAudioComponents(registry);
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterNavComponents(registry);
  engine::RegisterInputComponents(registry);
  engine::RegisterUiComponents(registry);
  engine::RegisterRenderComponents(registry);
  engine::RegisterPlayerComponents(registry);
  engine::RegisterAnimComponents(registry);
  RegisterCommonComponents(registry);
  RegisterEconomyComponents(registry);
  RegisterMatchComponents(registry);
  RegisterWorldComponents(registry);
  DemoNarrator::Register(registry);
}

// Physics, navigation, input, the interface's event system and the headless renderer; the
// scripted input is where play scripts put their touches and keys.
engine::ScriptedInput& InstallServices(engine::Runtime& runtime) {
  engine::InstallPhysics(runtime);
  engine::NavigationOptions navigation;
  navigation.cacheFolder = GeneratedContentFolder() / "scenes";
  navigation.skipLayers = engine::LayerMask::GetMask({"LocalPlayer", "Enemy"});  // bodies that move
  // The player's own radius on a grid fine enough to keep the maps' one-metre doorways open, and
  // no climb the character controller cannot step up.
  navigation.settings.agentRadius = 0.3f;
  navigation.settings.cellSize = 0.15f;
  navigation.settings.maxClimb = 0.3f;
  engine::InstallNavigation(runtime, std::move(navigation));
  auto& script = engine::InputSystem::Install(runtime).AddSource<engine::ScriptedInput>();
  engine::EventSystem::Install(runtime);
  engine::RenderAssets::SetContentFolder(ContentFolder());
  engine::AnimationAssets::SetContentFolder(ContentFolder());
  runtime.AddSubsystem(std::make_unique<engine::NullRenderer>());
  return script;
}

// The script of --play, checked whole before the run; nothing when there is none. A file that
// cannot be read is a bad argument, a bad line a failed script.
std::optional<PlayScript> LoadPlayScript(const std::filesystem::path& file, int& exitCode) {
  if (file.empty()) return std::nullopt;
  const auto text = ReadPlayScriptFile(file);
  if (!text) {
    exitCode = Fail("cannot read the play script " + file.string());
    return std::nullopt;
  }
  std::string error;
  auto script = ParsePlayScript(*text, error);
  if (!script) exitCode = Fail("play script " + file.string() + ": " + error, kPlayScriptFailed);
  return script;
}

int PlayOutcome(PlayRunner& runner, const std::filesystem::path& file) {
  runner.RunEnded();
  if (!runner.Failure()) {
    spdlog::info("play script {} done", file.string());
    return 0;
  }
  return Fail("play script " + file.string() + ": " + *runner.Failure(), kPlayScriptFailed);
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
  // The key of the enciphered values: a setting when given, else the one made at the first run.
  const char* key = std::getenv("HORROR_OBSCURED_KEY");
  engine::ObscuredStore obscured =
      engine::ObscuredStore::Open(dataDir, key && *key ? std::optional<std::string_view>(key) : std::nullopt);
  engine::ObscuredPrefs::Bind(&obscured);
  engine::SaveFiles::Bind(dataDir);

  int exitCode = 0;
  {
    engine::Runtime runtime({.fixedDeltaTime = 0.02f, .seed = options.seed});
    runtime.AddSubsystem(std::make_unique<MessengerSubsystem>());
    engine::InstallAudio(runtime, options.headless ? engine::AudioMode::Headless : engine::AudioMode::Device,
                         {.contentFolder = ContentFolder()});
    DefineLayers();
    engine::ScriptedInput& script = InstallServices(runtime);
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
    std::optional<PlayScript> play = exitCode == 0 ? LoadPlayScript(options.playFile, exitCode) : std::nullopt;
    PlayRunner* runner = nullptr;
    if (play)
      runner = &static_cast<PlayRunner&>(runtime.AddSubsystem(std::make_unique<PlayRunner>(std::move(*play), script)));
    const std::string first = options.scene.empty() ? kStartupScene : options.scene;
    if (exitCode == 0 && !engine::SceneManager::Exists(first)) exitCode = Fail("there is no scene named '" + first + "'");
    if (exitCode == 0 && !runtime.LoadNow(first)) exitCode = Fail("the scene '" + first + "' cannot be loaded");

    if (exitCode == 0) {
      if (!options.headless) spdlog::info("there is no window yet: running headless");
      while (!runtime.IsQuitting() && (!options.seconds || runtime.GetClock().time < *options.seconds - 1e-9))
        runtime.Step(options.step);
      if (runner) exitCode = PlayOutcome(*runner, options.playFile);
    }
  }
  engine::SaveFiles::Bind(std::nullopt);
  engine::ObscuredPrefs::Bind(nullptr);
  engine::PlayerPrefs::Bind(nullptr);
  engine::EventLog::Close();
  return exitCode;
}

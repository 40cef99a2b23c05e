/*
 * Runs a whole game inside one function, RunGame, from opening the log to the exit code. Until the
 * stores are bound a failure returns at once. After that, failures are put in exitCode and the
 * later stages are skipped while it is not 0, so that control still reaches the unbinding at the
 * end. A new stage between the two must follow the same rule and not return early.
 */
#include "app/Game.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>

#include "app/DesktopControls.h"
#include "app/GameSetup.h"
#include "app/PlayRunner.h"
#include "app/PlayScript.h"
#include "app/RunStats.h"
#include "app/WindowRun.h"
#include "engine/core/EventLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/ObscuredStore.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/common/GameSession.h"

namespace {

constexpr const char* kStartupScene = "MenuLoader";
// Lies directly in the player's data folder.
constexpr const char* kPreferencesFile = "preferences.json";

constexpr int kPlayScriptFailed = 3;

// Returns the code it was given, so the result can be returned or put straight into exitCode.
int Fail(const std::string& message, int exitCode = 2) {
  std::fprintf(stderr, "horror: %s\n", message.c_str());
  engine::EventLog::Error(message);
  return exitCode;
}

// The script of --play, checked whole before the run; nothing when there is none. A file that
// cannot be read is a bad argument, a bad line a failed script.
std::optional<PlayScript> LoadPlayScript(const std::filesystem::path& file, int& exitCode) {
  // Nothing is returned both for no script and for a bad one; the caller tells them apart by
  // exitCode, which is left as it was when there is no script.
  if (file.empty()) return std::nullopt;
  std::string error;
  const auto text = ReadPlayScriptFile(file, error);
  if (!text) {
    exitCode = Fail("cannot read the play script " + file.string() + ": it " + error);
    return std::nullopt;
  }
  auto script = ParsePlayScript(*text, error);
  if (!script) exitCode = Fail("play script " + file.string() + ": " + error, kPlayScriptFailed);
  return script;
}

// Tells the runner that the run has ended before asking for its failure, so the order of the two
// calls matters.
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
  // Held for the whole run, before any store of the folder is opened.
  std::string lockError;
  // Declared ahead of the stores, so it is destroyed after them and the folder stays locked until
  // they are gone.
  const auto dataLock = engine::DataFolderLock::Take(dataDir, lockError);
  if (!dataLock) return Fail(lockError);
  engine::PreferenceStore preferences(dataDir / kPreferencesFile);
  // Set before the store is bound, so that changes made through PlayerPrefs are logged from the
  // first one on.
  preferences.SetChangeObserver([](std::string_view key, const std::string& value) {
    engine::EventLog::Write("pref", {{"key", key}, {"value", value}});
  });
  // Keeps a pointer to a local of this function, which is why it has to be bound to null again
  // before the return.
  engine::PlayerPrefs::Bind(&preferences);
  // The key of the enciphered values: a setting when given, else the one made at the first run.
  const char* key = std::getenv("HORROR_OBSCURED_KEY");
  engine::ObscuredStore obscured =
      engine::ObscuredStore::Open(dataDir, key && *key ? std::optional<std::string_view>(key) : std::nullopt);
  engine::ObscuredPrefs::Bind(&obscured);
  engine::SaveFiles::Bind(dataDir);

  // The block below ends the runtime and the window while the stores are still bound, so whatever
  // is torn down with them can still reach the player's data.
  int exitCode = 0;
  {
    // Declared first so that it goes last: the renderer in the runtime needs the window's context.
    std::unique_ptr<WindowRun> window;
    engine::Runtime runtime({.fixedDeltaTime = 0.02f, .seed = options.seed});
    // Before the game is installed, so that it draws into the window.
    if (!options.headless) window = WindowRun::Open(runtime);
    if (!options.headless && !window && !options.screenshotFile.empty())
      exitCode = Fail("--screenshot needs a display (or Xvfb: xvfb-run build/bin/horror ...)");
    // The check of exitCode keeps this message from following the screenshot failure above, after
    // which no frame is run.
    if (!options.headless && !window && exitCode == 0) spdlog::warn("no window could open: running headless");
    engine::ScriptedInput& script =
        InstallGame(runtime, {.audio = options.headless ? engine::AudioMode::Headless : engine::AudioMode::Device,
                              .navigationCache = GeneratedContentFolder() / "scenes",
                              .ads = {.outcome = options.ads},
                              .online = !options.offline});
    // The keys' desktop rules hold headless too, so a play script's Escape pauses as a player's does.
    const auto& controls = static_cast<DesktopControls&>(runtime.AddSubsystem(std::make_unique<DesktopControls>()));
    if (window) window->Attach(runtime, controls);

    for (const auto& [field, value] : options.sets) {
      std::string error;
      if (!GameSession::SetField(field, value, error)) {
        exitCode = Fail("--set " + field + "=" + value + ": " + error);
        break;
      }
    }
    // Skipped after an earlier failure, so that a script's error does not replace the first code.
    std::optional<PlayScript> play = exitCode == 0 ? LoadPlayScript(options.playFile, exitCode) : std::nullopt;
    PlayRunner* runner = nullptr;
    // The runtime owns the runner. The pointer is good until the end of this block and stays null
    // without a script.
    if (play)
      runner = &static_cast<PlayRunner&>(runtime.AddSubsystem(std::make_unique<PlayRunner>(std::move(*play), script)));
    const std::string first = options.scene.empty() ? kStartupScene : options.scene;
    // Each check asks exitCode first, so only the earliest failure is reported, and the scene is
    // loaded only when everything before it went well.
    if (exitCode == 0 && !engine::SceneManager::Exists(first)) exitCode = Fail("there is no scene named '" + first + "'");
    if (exitCode == 0 && !runtime.LoadNow(first)) exitCode = Fail("the scene '" + first + "' cannot be loaded");

    if (exitCode == 0) {
      // Made once the first scene is loaded, as --stats counts from there.
      std::optional<RunStats> stats;
      if (options.stats) stats.emplace(runtime);
      if (window) {
        if (!window->Run(runtime, options.seconds, {.screenshot = options.screenshotFile, .uiReport = options.uiReportFile}))
          exitCode = Fail("the screenshot " + options.screenshotFile.string() + " was not written");
      } else {
        // With --seconds 1 and --step 0.5 this runs two frames: at 0 and 0.5 the clock is below
        // the limit, at 1 it is not. The 1e-9 absorbs rounding in the summed steps.
        while (!runtime.IsQuitting() && (!options.seconds || runtime.GetClock().time < *options.seconds - 1e-9))
          runtime.Step(options.step);
      }
      if (stats) stats->Log(runtime);
      if (runner) exitCode = PlayOutcome(*runner, options.playFile);
    }
  }
  // Undone in the reverse order of binding, because the bound pointers lead to locals that end
  // with this function.
  engine::SaveFiles::Bind(std::nullopt);
  engine::ObscuredPrefs::Bind(nullptr);
  engine::PlayerPrefs::Bind(nullptr);
  // Closed after the stores are unbound, since a changed preference writes an entry.
  engine::EventLog::Close();
  return exitCode;
}

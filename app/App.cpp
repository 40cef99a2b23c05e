/*
 * Carries one run of the game from parsed options to an exit code. Run opens the event log, locks
 * the data folder, binds the player's stores and builds the runtime, then Start prepares
 * everything up to the first scene and Play runs the frames. Each stage hands back 0 to go on, and
 * another value ends the run at once with that code. LoadPlayScript leaves the script's runner in
 * runner_, which Play asks for the outcome once the frames are over.
 */
#include "app/App.h"

#include <spdlog/spdlog.h>

#include <cstdio>

#include "app/DesktopControls.h"
#include "app/GameSetup.h"
#include "app/PlayRunner.h"
#include "app/PlayScript.h"
#include "app/RunStats.h"
#include "app/WindowRun.h"
#include "engine/core/Echo.h"
#include "engine/core/EventLog.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/storage/DataFolder.h"
#include "game/common/GameSession.h"
#include "game/frontend/GameOptions.h"
#include "game/localization/LanguageChoice.h"

namespace {

constexpr const char* kStartupScene = "Consent";
// Fail falls back to this code, so it also stands for an unwritable log, a data folder that could
// not be locked and a screenshot that was not written.
constexpr int kBadArguments = 2;
constexpr int kPlayScriptFailed = 3;

// Returns the code it was given, so that a caller can report and leave in one statement.
int Fail(const std::string& message, int exitCode = kBadArguments) {
  std::fprintf(stderr, "horror: %s\n", message.c_str());
  engine::EventLog::Error(message);
  return exitCode;
}

}  // namespace

// log_ is declared ahead of the data, the window and the runtime, so it is destroyed after them
// and their teardown can still write entries.
App::EventLogFile::~EventLogFile() { engine::EventLog::Close(); }

// An empty path counts as success, so a run without --log goes on; false means only that a named
// file could not be opened.
bool App::EventLogFile::Open(const std::filesystem::path& file) { return file.empty() || engine::EventLog::Open(file); }

// Only a reference is kept, so the caller's options must outlive the App.
App::App(const LaunchOptions& options) : options_(options) {}

// Defaulted here because the header only declares WindowRun, and destroying the unique_ptr needs
// the complete type.
App::~App() = default;

int App::Run() {
  if (!log_.Open(options_.logFile)) return Fail("cannot write the event log " + options_.logFile.string());
  const std::filesystem::path folder = options_.dataDir.empty() ? engine::DefaultDataFolder() : options_.dataDir;
  // Taken before any store of the folder is opened.
  std::string lockError;
  auto lock = engine::DataFolderLock::Take(folder, lockError);
  if (!lock) return Fail(lockError);
  // The lock is handed over with the folder, as the local one ends with Run while data_ lasts as
  // long as the App.
  data_.emplace(std::move(*lock), folder);
  runtime_.emplace(engine::RuntimeOptions{.fixedDeltaTime = 0.02f, .seed = options_.seed});
  if (const int failed = Start()) return failed;
  return Play();
}

int App::Start() {
  // Before the game is installed, so that it draws into the window.
  if (!options_.headless) window_ = WindowRun::Open(*runtime_, options_.windowWidth, options_.windowHeight);
  // A missing window is fatal only when a screenshot was asked for. Otherwise window_ stays null
  // and Play steps the frames itself, while choices that read options_.headless, such as the audio
  // mode, keep their windowed side.
  if (!options_.headless && !window_) {
    if (!options_.screenshotFile.empty())
      return Fail("--screenshot needs a display (or Xvfb: xvfb-run build/bin/horror ...)");
    engine::Report().Warning("no window could open: running headless");
  }
  engine::ScriptedInput& script =
      InstallGame(*runtime_, {.audio = options_.headless ? engine::AudioMode::Headless : engine::AudioMode::Device,
                              .navigationCache = GeneratedContentFolder() / "scenes",
                              .ads = {.outcome = options_.ads},
                              .online = !options_.offline,
                              // A scripted run only records the links it presses.
                              .desktop = window_ != nullptr && options_.playFile.empty()});
  // The keys' desktop rules hold headless too, so a play script's Escape pauses as a player's does.
  const auto& controls = static_cast<DesktopControls&>(runtime_->AddSubsystem(std::make_unique<DesktopControls>()));
  if (window_) window_->Attach(*runtime_, controls);
  if (const int failed = ApplySessionValues()) return failed;
  if (const int failed = ApplyLanguage()) return failed;
  // After the --set values, which stand for this run only, and before the first frame.
  GameOptions::ApplyAll();
  if (const int failed = LoadPlayScript(script)) return failed;
  return LoadFirstScene();
}

int App::ApplySessionValues() {
  for (const auto& [field, value] : options_.sets) {
    std::string error;
    // Values go in by command-line order and the first refusal ends the run, with those before it
    // already applied.
    if (!GameSession::SetField(field, value, error)) return Fail("--set " + field + "=" + value + ": " + error);
  }
  return 0;
}

int App::ApplyLanguage() {
  LanguageChoice::ApplySaved();
  if (options_.language.empty()) return 0;
  const auto index = LanguageChoice::IndexOf(options_.language);
  // The index is optional, so the first test asks whether the name was found; index 0 is a
  // language like the others.
  if (!index || !LanguageChoice::Choose(*index))
    return Fail("--language " + engine::Echo(options_.language) + ": the game has no such language");
  return 0;
}

// The script is checked whole before the run. A file that cannot be read is a bad argument, a bad
// line a failed script.
int App::LoadPlayScript(engine::ScriptedInput& input) {
  const std::filesystem::path& file = options_.playFile;
  if (file.empty()) return 0;
  std::string error;
  const auto text = ReadPlayScriptFile(file, error);
  if (!text) return Fail("cannot read the play script " + file.string() + ": it " + error);
  auto script = ParsePlayScript(*text, error, file.parent_path());
  if (!script) return Fail("play script " + file.string() + ": " + error, kPlayScriptFailed);
  // The runtime owns the runner and runner_ only borrows it, so it must not be used once runtime_
  // is gone. It stays null when there is no script.
  runner_ = &static_cast<PlayRunner&>(runtime_->AddSubsystem(std::make_unique<PlayRunner>(std::move(*script), input)));
  return 0;
}

int App::LoadFirstScene() {
  const std::string first = options_.scene.empty() ? kStartupScene : options_.scene;
  // Asked apart from loading, so that a mistyped name and a scene that fails to load give
  // different messages.
  if (!engine::SceneManager::Exists(first)) return Fail("there is no scene named '" + first + "'");
  if (!runtime_->Scenes().LoadNow(first)) return Fail("the scene '" + first + "' cannot be loaded");
  return 0;
}

int App::Play() {
  RunStats* stats = nullptr;
  if (options_.stats) stats = &static_cast<RunStats&>(runtime_->AddSubsystem(std::make_unique<RunStats>(*runtime_)));
  int exitCode = 0;
  if (window_) {
    if (!window_->Run(*runtime_, options_.seconds, {.screenshot = options_.screenshotFile, .uiReport = options_.uiReportFile}))
      exitCode = Fail("the screenshot " + options_.screenshotFile.string() + " was not written");
  } else {
    // Without --seconds only a quit ends the loop, and --seconds 0 runs no frame. The 1e-9 lets a
    // clock whose summed steps fall a hair short of the limit count as there, instead of taking
    // one more frame.
    while (!runtime_->IsQuitting() && (!options_.seconds || runtime_->GetClock().time < *options_.seconds - 1e-9))
      runtime_->Step(options_.step);
  }
  // Logged before the script is judged, so the figures come out for a failed script too.
  if (stats) stats->Log(*runtime_);
  if (!runner_) return exitCode;
  runner_->RunEnded();
  // A failed script's 3 takes the place of the 2 from an unwritten screenshot; after a good script
  // the earlier code stands.
  if (runner_->Failure())
    return Fail("play script " + options_.playFile.string() + ": " + *runner_->Failure(), kPlayScriptFailed);
  spdlog::info("play script {} done", options_.playFile.string());
  return exitCode;
}

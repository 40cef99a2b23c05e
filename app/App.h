#pragma once
// One run of the game, from the command line's options to its exit code. What the run holds is
// a member that binds when it is made and unbinds when it goes, in the reverse order: the event
// log, the player's data, the window, the engine.
//
//   return App(options).Run();
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/PlayerData.h"
#include "engine/core/Runtime.h"

class PlayRunner;
class WindowRun;

namespace engine {
class ScriptedInput;
}

class App {
 public:
  explicit App(const LaunchOptions& options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // 0 done, 2 bad arguments or a scene that cannot load, 3 a failed play script.
  int Run();
  // The game asked to start again (the first opening's restart button).
  bool RestartAsked() const { return runtime_ && runtime_->IsRestartAsked(); }

 private:
  // The --log file, open while the app lives.
  class EventLogFile {
   public:
    ~EventLogFile();
    bool Open(const std::filesystem::path& file);
  };

  // Each returns 0 to go on, or the exit code of the failure it reported.
  int Start();
  int ApplySessionValues();
  // The stored language, then --language.
  int ApplyLanguage();
  int LoadPlayScript(engine::ScriptedInput& input);
  int LoadFirstScene();
  int Play();

  const LaunchOptions& options_;
  EventLogFile log_;
  std::optional<PlayerData> data_;
  std::unique_ptr<WindowRun> window_;  // before the engine, so that it goes after it: the
                                       // renderer in the engine needs the window's context
  std::optional<engine::Runtime> runtime_;
  PlayRunner* runner_ = nullptr;
};

/*
 * Resets the game, installs it over a navigation cache folder, loads the Mansion with its mesh,
 * and runs the first second of frames before a benchmark starts timing.
 */
#include "bench/MansionSetup.h"

#include <unistd.h>

#include <string>

#include "app/GameSetup.h"
#include "engine/nav/NavigationSystem.h"
#include "game/common/GameSession.h"
#include "game/common/GameState.h"

namespace mansion_bench {

namespace {
constexpr int kWarmUpFrames = 60;
}

CacheFolder::CacheFolder()
    : path_(std::filesystem::temp_directory_path() / ("horror-mansion-bench-" + std::to_string(::getpid()))) {
  std::filesystem::create_directories(path_);
}

CacheFolder::~CacheFolder() {
  // With an error code, a failed removal is ignored; the throwing overload would end the program
  // from a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

bool LoadWithMesh(engine::Runtime& runtime) {
  // The mesh is looked at only after the load succeeded.
  return runtime.Scenes().LoadNow(kScene) && engine::Navigation::ActiveMesh() != nullptr;
}

LoadedMansion::LoadedMansion(Enemy enemy, const MansionOptions& options) {
  // The game's state is process-wide: each benchmark starts from the same whatever ran before.
  ResetGameState();
  GameSession::enemy = enemy;
  if (options.beforeInstall) options.beforeInstall(runtime_);
  InstallGame(runtime_, {.navigationCache = options.gameCache ? GeneratedContentFolder() / "scenes" : cache_.Path()});
  loaded_ = LoadWithMesh(runtime_);
  if (loaded_)
    for (int i = 0; i < kWarmUpFrames; ++i) Step();
}

}  // namespace mansion_bench

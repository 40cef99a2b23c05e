#pragma once
// The Mansion as the game runs it, with everything the app installs, for the benchmarks that
// time its loads and frames.
#include <filesystem>
#include <functional>

#include "engine/core/Runtime.h"
#include "game/common/Enemy.h"

namespace mansion_bench {

inline constexpr float kFrameSeconds = 1.f / 60.f;
inline constexpr float kFixedStep = 0.02f;  // the app's own
inline constexpr const char* kScene = "Mansion";

// A cache folder of the benchmark's own, so a stale or absent cache of the build never changes
// what is measured.
class CacheFolder {
 public:
  CacheFolder();
  ~CacheFolder();
  CacheFolder(const CacheFolder&) = delete;
  CacheFolder& operator=(const CacheFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Loads the Mansion and has its navigation mesh made; false when either fails.
bool LoadWithMesh(engine::Runtime& runtime);

struct MansionOptions {
  // What must come before the game is installed (a window's renderer).
  std::function<void(engine::Runtime&)> beforeInstall;
  // The game's own navigation cache instead of one of the benchmark's own (which builds the mesh
  // first, and with it the memory a build takes).
  bool gameCache = false;
};

// The Mansion loaded for the match against `enemy` (a fresh session otherwise) and run past
// every Start and the first second's one-off work.
class LoadedMansion {
 public:
  explicit LoadedMansion(Enemy enemy = Enemy::Krasue, const MansionOptions& options = {});

  bool Loaded() const { return loaded_; }
  engine::Runtime& Runtime() { return runtime_; }
  void Step() { runtime_.Step(kFrameSeconds); }

 private:
  CacheFolder cache_;
  engine::Runtime runtime_{{.fixedDeltaTime = kFixedStep}};
  bool loaded_ = false;
};

}  // namespace mansion_bench

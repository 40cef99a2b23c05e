// navbake FOLDER SCENE: makes the navigation mesh of a scene as the game does, into
// FOLDER/SCENE.navmesh, the cache the game reads when the scene loads. A cache that already
// holds the mesh of the scene as it is now is kept and only touched, so a build sees it is
// up to date and a relinked tool costs a scene load, not a mesh build.
#include <spdlog/spdlog.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/GameSetup.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavigationSystem.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: navbake FOLDER SCENE\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string scene = argv[2];
  // The build shows what goes wrong, not what a scene says as it wakes.
  spdlog::set_level(spdlog::level::err);
  // A cache older than its scene was made from another plan: it is what this run replaces.
  const auto file = folder / (scene + ".navmesh");
  std::error_code error;
  const auto sceneFile = folder / (scene + ".json");
  if (std::filesystem::exists(file, error) && std::filesystem::exists(sceneFile, error) &&
      std::filesystem::last_write_time(file, error) < std::filesystem::last_write_time(sceneFile, error))
    std::filesystem::remove(file, error);
  engine::Runtime runtime({.fixedDeltaTime = 0.02f});
  InstallGame(runtime, {.navigationCache = folder});
  if (!runtime.Scenes().LoadNow(scene)) {
    std::fprintf(stderr, "navbake: the scene '%s' does not load\n", scene.c_str());
    return 1;
  }
  if (!engine::Navigation::ActiveMesh()) {
    std::fprintf(stderr, "navbake: the scene '%s' has no navigation mesh\n", scene.c_str());
    return 1;
  }
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), error);
  if (error) {
    std::fprintf(stderr, "navbake: %s was not written: %s\n", file.string().c_str(), error.message().c_str());
    return 1;
  }
  return 0;
}

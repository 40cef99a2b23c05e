// Scene files, read through the game's own component registry, so every field reader of every
// component type meets the input. The scene is built, never run.
#include "app/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Runtime& runtime = []() -> engine::Runtime& {
    fuzz::Quiet();
    static engine::Runtime made({.fixedDeltaTime = 0.02f});
    InstallGame(made, {});
    return made;
  }();
  (void)runtime;
  fuzz::ClearScratch();
  fuzz::PutFile("scenes/Fuzz.json", {data, size});
  engine::SceneFile source(fuzz::Scratch());
  (void)source.Build("Fuzz");
  return 0;
}

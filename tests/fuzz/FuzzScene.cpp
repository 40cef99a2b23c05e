// Scene files, read through the game's own component registry, so every field reader of every
// component type meets the input. The scene is built, never run.
#include "app/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Never destroyed: the game's runtime ends before the static tables of its services, and a
  // static one would end after them.
  static engine::Runtime& runtime = []() -> engine::Runtime& {
    fuzz::Quiet();
    auto* made = new engine::Runtime({.fixedDeltaTime = 0.02f});
    InstallGame(*made, {});
    return *made;
  }();
  (void)runtime;
  fuzz::ClearScratch();
  fuzz::PutFile("scenes/Fuzz.json", {data, size});
  engine::SceneFile source(fuzz::Scratch());
  (void)source.Build("Fuzz");
  return 0;
}

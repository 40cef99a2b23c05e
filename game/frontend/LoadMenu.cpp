#include "game/frontend/LoadMenu.h"

#include <spdlog/spdlog.h>

#include "engine/core/SceneManager.h"
#include "game/frontend/LoadProgress.h"
#include "game/frontend/MyScenes.h"

void LoadMenu::Start() { StartRoutine(Load()); }

engine::Routine LoadMenu::Load() {
  auto operation = engine::SceneManager::LoadSceneAsync(MyScenes::MENU);
  while (!operation->IsDone()) {
    AdvanceProgress(operation->Progress(), lastProgress, image.Get(), label.Get());
    co_await engine::NextFrame();
  }
  if (operation->Failed()) spdlog::error("menu loader: the scene '{}' could not be loaded", MyScenes::MENU);
}

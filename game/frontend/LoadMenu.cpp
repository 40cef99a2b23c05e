/*
 * Runs one routine from Start that polls the background load once a frame and passes its progress
 * to AdvanceProgress, which moves the bar and the percentage.
 */
#include "game/frontend/LoadMenu.h"

#include "engine/core/Report.h"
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
  // Failure is looked at only once the operation is done; it is logged and this screen stays
  // without a retry.
  if (operation->Failed()) engine::Report("menu loader").Error("the scene '{}' could not be loaded", MyScenes::MENU);
}

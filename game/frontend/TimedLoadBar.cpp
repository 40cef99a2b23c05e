/*
 * Starts one routine that, after a pause, adds speed times frame time to a progress value and
 * hands it to AdvanceProgress each frame until full.
 */
#include "game/frontend/TimedLoadBar.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/frontend/LoadProgress.h"

void TimedLoadBar::Start() { StartRoutine(Fill()); }

engine::Routine TimedLoadBar::Fill() {
  co_await engine::WaitForSeconds{1.f};
  float progress = 0.f;
  float shown = -1.f;
  while (progress < 1.f) {
    // At speed 0.17 a frame of 0.1 s adds 0.017; the clamp makes the last step land on exactly 1,
    // which ends the loop.
    progress = std::clamp(progress + progressSpeed * engine::Time::DeltaTime(), 0.f, 1.f);
    AdvanceProgress(progress, shown, image.Get(), label.Get());
    co_await engine::NextFrame();
  }
}

/*
 * Moves a bar and its percentage forward only, with the last value kept by the caller.
 */
#include "game/frontend/LoadProgress.h"

#include <fmt/format.h>

// The cast drops the fraction: 0.456 shows as "45%".
std::string ProgressPercent(float progress) { return fmt::format("{}%", static_cast<int>(progress * 100.f)); }

bool AdvanceProgress(float progress, float& lastProgress, engine::Image* fill, engine::Text* label) {
  // Written as a negation so that a NaN progress is turned away as well.
  if (!(progress > lastProgress)) return false;
  lastProgress = progress;
  if (fill) fill->SetFillAmount(progress);
  if (label) label->SetText(ProgressPercent(progress));
  return true;
}

#pragma once
// The progress bars of the loading screens: they follow a background load and never move back.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// "{0}%" of a progress of 0 to 1, cut to a whole number.
std::string ProgressPercent(float progress);

// When `progress` is past `lastProgress`: remembers it, fills `fill` to it and puts its
// percentage in `label` (either may be null). False when the bar stays where it is.
bool AdvanceProgress(float progress, float& lastProgress, engine::Image* fill, engine::Text* label);

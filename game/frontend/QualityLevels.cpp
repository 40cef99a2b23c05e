#include "game/frontend/QualityLevels.h"

#include <algorithm>
#include <array>

namespace {

// The button order is the one players have stored; the strength is in the name.
constexpr std::array<QualityLevel, 6> kLevels{{
    {1, "High", {.lightsPerDraw = 8, .drawDistance = 100.f}},
    {2, "Ultra", {.lightsPerDraw = 8, .drawDistance = 0.f}},
    {3, "VeryHigh", {.lightsPerDraw = 8, .drawDistance = 150.f}},
    {4, "VeryLow", {.lightsPerDraw = 1, .drawDistance = 25.f}},
    {5, "Low", {.lightsPerDraw = 2, .drawDistance = 40.f}},
    {6, "Medium", {.lightsPerDraw = 4, .drawDistance = 60.f}},
}};

}  // namespace

const QualityLevel* FindQualityLevel(int button) {
  const auto* found = std::find_if(kLevels.begin(), kLevels.end(), [&](const QualityLevel& l) { return l.button == button; });
  return found == kLevels.end() ? nullptr : found;
}

#pragma once
// The graphics quality buttons, 1 to 6 as stored, each named after what it does to the picture:
// how many lights may shine on one mesh and how far meshes are drawn.
#include <array>
#include <string_view>

#include "engine/render/RenderQuality.h"

struct QualityLevel {
  int button = 0;  // as stored under "quality"
  std::string_view name;
  engine::RenderQuality render;
};

// Nothing for a number that is no button.
const QualityLevel* FindQualityLevel(int button);

// The quality buttons as the options window shows them, weakest first.
inline constexpr std::array<int, 6> kQualityRow{4, 5, 6, 1, 3, 2};

#pragma once
// Which of the frame's lights shine on a renderer: every directional light, then the point and
// spot lights whose range reaches its box, nearest first, up to what the shader takes.
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/Frustum.h"

namespace engine::gl {

inline constexpr int kMaxLightsPerDraw = 8;

// Indices into `lights`; lights with no intensity or colour are left out.
std::vector<int> PickLights(const std::vector<LightRecord>& lights, const Aabb& box, int max = kMaxLightsPerDraw);

}  // namespace engine::gl

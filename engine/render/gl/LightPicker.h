#pragma once
// Which of the frame's lights shine on a renderer: every directional light, then the point and
// spot lights whose range reaches its box, nearest first, up to what the shader takes. A light
// whose brightest touch on the box, after the fog between the box and the eye, is below half a
// step of a screen's colour channel is left out: drawing it would change no pixel.
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/Frustum.h"

namespace engine::gl {

inline constexpr int kMaxLightsPerDraw = 8;

// The scene shader's fall-off of a point or spot light, `r` being the distance over the range.
float LightFalloff(float r);
// The share of a surface's colour that the scene shader's fog lets through from `distance` metres.
float FogVisibility(const RenderSettings& settings, float distance);

// Indices into `lights`; lights with no intensity or colour are left out. `seen` is the share
// of the box's light that reaches the eye: FogVisibility at its nearest point times the
// camera's exposure.
std::vector<int> PickLights(const std::vector<LightRecord>& lights, const Aabb& box, float seen = 1.f,
                            int max = kMaxLightsPerDraw);

}  // namespace engine::gl

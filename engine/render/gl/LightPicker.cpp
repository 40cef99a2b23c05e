#include "engine/render/gl/LightPicker.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::gl {

namespace {

// Light adds up in linear light and the screen shows its 1/2.2 power, so over black a light
// reaches half a step of an 8-bit channel at (0.5/255)^2.2; a light adding less rounds to the
// pixel it had, however dark.
const float kFaintest = std::pow(0.5f / 255.f, 2.2f);

float Brightest(const LightRecord& light) {
  const float channel = std::max({light.color.r, light.color.g, light.color.b, 0.f});
  return light.intensity * std::pow(channel, 2.2f);
}

}  // namespace

float LightFalloff(float r) {
  const float r2 = r * r;
  const float edge = std::clamp(1.f - r2 * r2, 0.f, 1.f);
  return edge * edge / (1.f + 25.f * r2);
}

float FogVisibility(const RenderSettings& s, float distance) {
  if (!s.fog) return 1.f;
  switch (s.fogMode) {
    case FogMode::Linear:
      return std::clamp((s.fogEndDistance - distance) / std::max(s.fogEndDistance - s.fogStartDistance, 0.0001f), 0.f,
                        1.f);
    case FogMode::Exponential: return std::clamp(std::exp(-s.fogDensity * distance), 0.f, 1.f);
    case FogMode::ExponentialSquared: {
      const float d = s.fogDensity * distance;
      return std::clamp(std::exp(-d * d), 0.f, 1.f);
    }
  }
  return 1.f;
}

std::vector<int> PickLights(const std::vector<LightRecord>& lights, const Aabb& box, float seen, int max) {
  std::vector<int> picked;
  std::vector<std::pair<float, int>> local;  // distance to the box, index
  for (int i = 0; i < static_cast<int>(lights.size()); ++i) {
    const LightRecord& light = lights[static_cast<size_t>(i)];
    const float brightest = Brightest(light) * seen;
    if (light.type == LightType::Directional) {
      if (brightest >= kFaintest) picked.push_back(i);
      continue;
    }
    const float distance = box.DistanceTo(light.position);
    if (distance < light.range && brightest * LightFalloff(distance / light.range) >= kFaintest)
      local.emplace_back(distance, i);
  }
  std::stable_sort(local.begin(), local.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [distance, index] : local) picked.push_back(index);
  if (static_cast<int>(picked.size()) > max) picked.resize(static_cast<size_t>(std::max(max, 0)));
  return picked;
}

}  // namespace engine::gl

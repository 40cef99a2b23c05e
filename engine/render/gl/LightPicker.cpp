#include "engine/render/gl/LightPicker.h"

#include <algorithm>
#include <utility>

namespace engine::gl {

namespace {

bool Shines(const LightRecord& light) {
  return light.intensity > 0.f && (light.color.r > 0.f || light.color.g > 0.f || light.color.b > 0.f);
}

}  // namespace

std::vector<int> PickLights(const std::vector<LightRecord>& lights, const Aabb& box, int max) {
  std::vector<int> picked;
  std::vector<std::pair<float, int>> local;  // distance to the box, index
  for (int i = 0; i < static_cast<int>(lights.size()); ++i) {
    const LightRecord& light = lights[static_cast<size_t>(i)];
    if (!Shines(light)) continue;
    if (light.type == LightType::Directional) {
      picked.push_back(i);
      continue;
    }
    const float distance = box.DistanceTo(light.position);
    if (distance < light.range) local.emplace_back(distance, i);
  }
  std::stable_sort(local.begin(), local.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [distance, index] : local) picked.push_back(index);
  if (static_cast<int>(picked.size()) > max) picked.resize(static_cast<size_t>(std::max(max, 0)));
  return picked;
}

}  // namespace engine::gl

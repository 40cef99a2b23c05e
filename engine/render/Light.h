#pragma once
// A light source. Enabled lights on active objects are kept by the renderer and listed in
// every frame it draws.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

enum class LightType { Point, Spot, Directional };

class Light final : public Component {
 public:
  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1.f;
  float range = 10.f;      // metres; point and spot lights
  float spotAngle = 30.f;  // degrees, the whole cone

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

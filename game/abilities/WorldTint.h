#pragma once
// The fog and the effect cameras' backgrounds of a tinting potion: it keeps what they were
// when the tint began, so the end puts back exactly that, whatever the scene had set.
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

struct WorldTint {
  engine::Ref<engine::Camera> cam;  // optional cameras whose background takes the tint
  engine::Ref<engine::Camera> cam2;

  void Apply(engine::Color colour, float density);
  // Back to what Apply found; `fallbackDensity` when Apply never ran.
  void Restore(float fallbackDensity);
  bool Applied() const { return saved_.has_value(); }

  struct CameraState {
    engine::CameraClearFlags clearFlags = engine::CameraClearFlags::Skybox;
    engine::Color background;
  };

 private:
  struct Saved {
    engine::Color fogColour;
    float fogDensity = 0.f;
    std::optional<CameraState> cam;
    std::optional<CameraState> cam2;
  };
  std::optional<Saved> saved_;
};

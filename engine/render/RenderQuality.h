#pragma once
// How much the renderer spends on a picture, chosen by the player; it lasts until changed.
namespace engine {

struct RenderQuality {
  int lightsPerDraw = 8;     // the brightest lights on one mesh, 1 to 8
  float drawDistance = 0.f;  // metres from the camera past which meshes are left out; 0: no limit

  static RenderQuality& Current();
};

}  // namespace engine

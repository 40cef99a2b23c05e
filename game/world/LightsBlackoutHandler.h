#pragma once
// A blackout of real-time lamps: off, every light of its lamps goes dark and the lamps' bulbs
// dim; on, all comes back as it was. A lamp is an object with a Light; its bulbs are the mesh
// renderers of that object and its children. The lamps are found under the objects listed in
// `lamps` (under its own object when the list is empty) the first time the lights switch.
//
// Bulbs dim through their renderers' property blocks, so the shared lamp materials, which
// outlive the scene, are never changed.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperties.h"
#include "game/world/BlackoutHandler.h"

class LightsBlackoutHandler : public BlackoutHandler {
 public:
  std::vector<engine::Ref<engine::GameObject>> lamps;  // lamps, or objects holding lamps
  float dimmedBrightness = 0.1f;                       // share of its colour a bulb keeps while off

  void On() override;
  void Off() override;

  // The lights and bulbs it switches (found on first use).
  size_t LightCount();
  size_t BulbCount();

 private:
  struct SwitchedLight {
    engine::Ref<engine::Light> light;
    bool wasEnabled = true;
  };
  struct Bulb {
    engine::Ref<engine::MeshRenderer> renderer;
    engine::MaterialPropertyBlock lit;  // its block before the blackout
  };

  void FindLamps();
  void AddLamp(engine::Light& light);
  void Dim(Bulb& bulb) const;

  bool found_ = false;
  bool dark_ = false;
  std::vector<SwitchedLight> lights_;
  std::vector<Bulb> bulbs_;
};

#pragma once
// The X-ray light box: it shows its dark picture while the lights are on and glows with the
// light one in a blackout.
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "game/world/BlackoutHandler.h"

class Negatoscope : public BlackoutHandler {
 public:
  std::string negatoscope;  // the light box's material file
  std::string lightTexture;
  std::string darkTexture;

  void On() override;
  void Off() override;

 private:
  engine::Material* Box();

  std::shared_ptr<engine::Material> material_;  // none when the file is missing
  bool looked_ = false;
};

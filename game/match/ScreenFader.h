#pragma once
// Fades the whole screen to a cover colour and back. Nobody calls it: components flip
// `fadeIn` and the fader starts the fade on its next frame. Every scene begins covered.
//
// A fade started while another runs replaces it from the alpha the screen shows, so `faded`
// always says whether the screen is wholly covered.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/common/CustomSingleton.h"
#include "game/match/ScreenFadeControl.h"

class ScreenFader : public CustomSingleton<ScreenFader> {
 public:
  bool fadeIn = true;       // requested: true = screen visible, false = screen covered
  bool lastFadeIn = false;  // direction of the last fade started
  float fadeTime = 2.f;     // seconds of steps (see fixedDelta)
  engine::Color fadeColor = engine::Color::Black();
  // The material drawn over the screen: the scene's by name (fadeMaterialName), else a plain
  // blended colour of our own. Its colour carries the current alpha.
  std::shared_ptr<engine::Material> fadeMaterial;
  std::string fadeMaterialName;
  bool faded = false;       // the screen is wholly covered
  // Steps of the fixed physics step per drawn frame instead of the frame time, so a fade lasts
  // a number of frames (100 at a 0.02 s step) whatever the frame rate.
  bool fixedDelta = true;
  std::vector<engine::Ref<ScreenFadeControl>> fadeControls;

  void Awake() override;
  void Update() override;

  // Covers the screen at once, unless it already is.
  void FadeOutFast();

 private:
  engine::Routine Fade(bool in);
  void AttachControls();
  void DestroyControls();
  float Alpha() const;
  void SetAlpha(float alpha);
  float Step() const;

  engine::RoutineHandle fade_;
};

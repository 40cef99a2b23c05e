#include "game/match/ScreenFader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"
#include "game/common/Utils.h"

namespace {

constexpr const char* kOwnShader = "Hidden/ScreenFade";
// Summed float steps fall a hair short of the length (100 x 0.02f < 2); without this a fade
// would take one frame more.
constexpr float kStepSlack = 1e-4f;

}  // namespace

void ScreenFader::Awake() {
  if (!fadeMaterialName.empty()) {
    fadeMaterial = engine::RenderAssets::FindMaterial(fadeMaterialName);
    // Never the shared default: tinting it would darken every plain object in the scene.
    if (fadeMaterial == engine::RenderAssets::DefaultMaterial()) {
      engine::Report(*this).Warning("the material '{}' cannot be used; fading with a plain colour", fadeMaterialName);
      fadeMaterial.reset();
    }
  }
  if (!fadeMaterial) fadeMaterial = std::make_shared<engine::Material>(kOwnShader, "ScreenFade");
  if (fadeTime <= 0.f) engine::Report(*this).Warning("fadeTime {} is not above 0; fades happen at once", fadeTime);
  FadeOutFast();
}

void ScreenFader::Update() {
  if (fadeIn == lastFadeIn) return;
  lastFadeIn = fadeIn;
  StopRoutine(fade_);
  fade_ = StartRoutine(Fade(fadeIn));
}

void ScreenFader::FadeOutFast() {
  if (faded) return;
  SetAlpha(1.f);
}

engine::Routine ScreenFader::Fade(bool in) {
  AttachControls();
  const float length = std::max(fadeTime, 0.f);
  const float target = in ? 0.f : 1.f;
  // From where the screen is now, which is the far end unless this fade replaced another.
  const float from = Alpha();
  float elapsed = (1.f - std::abs(target - from)) * length;
  while (from != target && elapsed + kStepSlack < length) {
    co_await Bibloteka::Utils::EndOfFrame();
    elapsed += Step();
    const float done = std::min(elapsed / length, 1.f);
    SetAlpha(in ? 1.f - done : done);
  }
  SetAlpha(target);
  // After a fade out the controls stay: the screen stays covered until the next fade in.
  if (in) DestroyControls();
}

void ScreenFader::AttachControls() {
  std::erase_if(fadeControls, [](const engine::Ref<ScreenFadeControl>& control) { return !control; });
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    engine::GameObject& object = camera->GetGameObject();
    // One per camera: two blended quads would darken the view more than the alpha says.
    if (std::ranges::any_of(fadeControls, [&](const auto& control) { return &control->GetGameObject() == &object; }))
      continue;
    auto& control = object.AddComponent<ScreenFadeControl>();
    control.fadeMaterial = fadeMaterial;
    fadeControls.emplace_back(control);
  }
}

void ScreenFader::DestroyControls() {
  for (const auto& control : fadeControls) {
    if (!control) continue;
    control->SetEnabled(false);
    engine::Runtime::Current().Destroy(*control);
  }
  fadeControls.clear();
}

float ScreenFader::Alpha() const { return fadeMaterial->GetColor().a; }

void ScreenFader::SetAlpha(float alpha) {
  fadeMaterial->SetColor(fadeColor.WithAlpha(alpha));
  faded = alpha >= 1.f;
}

float ScreenFader::Step() const { return fixedDelta ? engine::Time::FixedDeltaTime() : engine::Time::DeltaTime(); }

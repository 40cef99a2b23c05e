/*
 * Tints the world red through WorldTint and shortens the lights' reach by tweening one global
 * shader value between the falloff read at Start and limitedFallOffValue. StartEffect and
 * EndEffect mirror each other, and each waits for the length of its tween before the manager goes
 * on. The tint's own state and narrowed_ tell OnDestroy what is still to be put back.
 */
#include "game/abilities/LimitedVisionEffect.h"

#include "engine/render/Shader.h"
#include "engine/tween/Tween.h"
#include "game/common/Messenger.h"
#include "game/common/Utils.h"

namespace {

constexpr const char* kFalloff = "_FalloffFactor";

void SetFalloff(float value) { engine::Shader::SetGlobalFloat(kFalloff, value); }

}  // namespace

// When the shader value was never set, 1 counts as the normal falloff.
void LimitedVisionEffect::Start() { currentFallOffValue = engine::Shader::GetGlobalFloat(kFalloff).value_or(1.f); }

engine::Routine LimitedVisionEffect::StartEffect() {
  tint_.cam = cam;
  tint_.cam2 = cam2;
  tint_.Apply(kRed, kFogDensity);
  narrowed_ = true;
  TweenFalloff(currentFallOffValue, limitedFallOffValue);
  Messenger::Post(Messages::LIMITED_VISION_EFFECT, true);
  co_await Bibloteka::Utils::GetDelay(kTweenSeconds);
}

engine::Routine LimitedVisionEffect::EndEffect() {
  tint_.Restore(Numper);
  TweenFalloff(limitedFallOffValue, currentFallOffValue);
  narrowed_ = false;
  Messenger::Post(Messages::LIMITED_VISION_EFFECT, false);
  co_await Bibloteka::Utils::GetDelay(kTweenSeconds);
}

void LimitedVisionEffect::TweenFalloff(float from, float to) {
  // An earlier tween still running would write the same global value, so it goes first.
  engine::Tween::Kill(*this);
  engine::Tween::Value(*this, from, to, kTweenSeconds, SetFalloff);
}

// The fog and the shader value outlive the scene: a level left half-blind must not leave the
// next one so.
void LimitedVisionEffect::OnDestroy() {
  if (tint_.Applied()) tint_.Restore(Numper);
  if (narrowed_) SetFalloff(currentFallOffValue);
}

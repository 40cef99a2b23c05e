#include "game/abilities/CloakEffect.h"

#include "game/common/Messenger.h"
#include "game/common/Utils.h"

engine::Routine CloakEffect::StartEffect() {
  tint_.cam = cam;
  tint_.cam2 = cam2;
  tint_.Apply(kBlue, kFogDensity);
  Messenger::Post(Messages::CLOAK_EFFECT, true);
  co_await Bibloteka::Utils::GetDelay(0.3f);
}

engine::Routine CloakEffect::EndEffect() {
  tint_.Restore(Numper);
  Messenger::Post(Messages::CLOAK_EFFECT, false);
  co_await Bibloteka::Utils::GetDelay(0.3f);
}

// The fog outlives the scene: a level left under the cloak must not tint the next one.
void CloakEffect::OnDestroy() {
  if (tint_.Applied()) tint_.Restore(Numper);
}

/*
 * Listens to four effect messages and shows or hides the circle, the counter and the matching icon
 * by the flag each one carries. The circle and counter are shared by all four, so the order of
 * messages matters. PotionEffectManager finishes the old effect's end step before it starts the
 * next effect, so the "on" comes last.
 */
#include "game/abilities/PotionEffectButton.h"

#include "game/common/Messenger.h"

void PotionEffectButton::Awake() {
  Messenger::AddObserver<&PotionEffectButton::Drunk>(Messages::DRUNK_EFFECT, this);
  Messenger::AddObserver<&PotionEffectButton::MoneyBags>(Messages::BAGS_VISION_EFFECT, this);
  Messenger::AddObserver<&PotionEffectButton::LimitedVision>(Messages::LIMITED_VISION_EFFECT, this);
  Messenger::AddObserver<&PotionEffectButton::Cloak>(Messages::CLOAK_EFFECT, this);
}

// The same four pairs as in Awake: an observer added there needs its removal here, since it is
// registered with a plain `this`.
void PotionEffectButton::OnDestroy() {
  Messenger::RemoveObserver<&PotionEffectButton::Drunk>(Messages::DRUNK_EFFECT, this);
  Messenger::RemoveObserver<&PotionEffectButton::MoneyBags>(Messages::BAGS_VISION_EFFECT, this);
  Messenger::RemoveObserver<&PotionEffectButton::LimitedVision>(Messages::LIMITED_VISION_EFFECT, this);
  Messenger::RemoveObserver<&PotionEffectButton::Cloak>(Messages::CLOAK_EFFECT, this);
}

void PotionEffectButton::Show(const engine::Ref<engine::GameObject>& icon, bool on) {
  if (engine::Image* c = circle.Get()) c->SetEnabled(on);
  if (engine::Text* t = counter.Get()) t->SetEnabled(on);
  if (engine::GameObject* i = icon.Get()) i->SetActive(on);
}

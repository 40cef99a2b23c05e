/*
 * Switches the extra camera and posts BAGS_VISION_EFFECT with the same flag; both steps share one
 * routine, and with no camera set the message still goes out.
 */
#include "game/abilities/MoneyBagsVisionEffect.h"

#include "game/common/Messenger.h"

engine::Routine MoneyBagsVisionEffect::StartEffect() { return Show(true); }

engine::Routine MoneyBagsVisionEffect::EndEffect() { return Show(false); }

engine::Routine MoneyBagsVisionEffect::Show(bool shown) {
  if (engine::GameObject* camera = moneyBagsCamera.Get()) camera->SetActive(shown);
  Messenger::Post(Messages::BAGS_VISION_EFFECT, shown);
  co_await engine::NextFrame{};
}

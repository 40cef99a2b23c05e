/*
 * Registers the component types of the abilities, pairing a text name with each type and with
 * those of its members that are exposed. RegisterAbilitiesComponents is the one entry point and
 * hands the work to a helper for sprint, tovis and potions. State that the potion classes work out
 * for themselves while running, such as the current effect, is left out.
 */
#include "game/abilities/RegisterAbilitiesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/abilities/CloakEffect.h"
#include "game/abilities/CloseWindowButton.h"
#include "game/abilities/Countdown.h"
#include "game/abilities/DrunkEffect.h"
#include "game/abilities/ExtraTovisEffect.h"
#include "game/abilities/FollowMainCamera.h"
#include "game/abilities/LimitedVisionEffect.h"
#include "game/abilities/MoneyBagsVisionEffect.h"
#include "game/abilities/Potion.h"
#include "game/abilities/PotionEffectButton.h"
#include "game/abilities/PotionEffectManager.h"
#include "game/abilities/SprintAnimatorHandler.h"
#include "game/abilities/SprintEffect.h"
#include "game/abilities/SprintManager.h"
#include "game/abilities/Tovi.h"
#include "game/abilities/ToviHighlightHandler.h"
#include "game/abilities/TovisCounterLabel.h"
#include "game/abilities/TovisManager.h"
#include "game/abilities/Vision.h"

namespace {

// In each entry the text and the member pointer are separate arguments, so renaming a member in
// code does not change the name it is registered under.
void RegisterSprint(engine::ComponentRegistry& registry) {
  registry.Register<SprintManager>("SprintManager")
      .Field("counter", &SprintManager::counter)
      .Field("buttonSprint", &SprintManager::buttonSprint)
      .Field("closeButton", &SprintManager::closeButton)
      .Field("playerController", &SprintManager::playerController)
      .Field("playerCamera", &SprintManager::playerCamera)
      .Field("MENU", &SprintManager::MENU)
      .Field("plus", &SprintManager::plus)
      .Field("onlyospital", &SprintManager::onlyospital);
  registry.Register<SprintEffect>("SprintEffect").Field("duration", &SprintEffect::duration);
  registry.Register<SprintAnimatorHandler>("SprintAnimatorHandler").Field("animator", &SprintAnimatorHandler::animator);
}

void RegisterTovis(engine::ComponentRegistry& registry) {
  registry.Register<TovisManager>("TovisManager")
      .Field("tovisToCollect", &TovisManager::tovisToCollect)
      .Field("array", &TovisManager::array)
      .Field("list", &TovisManager::list)
      .Field("EEE", &TovisManager::EEE);
  registry.Register<Tovi>("Tovi").Field("meshRenderer", &Tovi::meshRenderer).Field("toviCollider", &Tovi::toviCollider);
  registry.Register<TovisCounterLabel>("TovisCounterLabel")
      .Field("labelTovis", &TovisCounterLabel::labelTovis)
      .Field("labelMeat", &TovisCounterLabel::labelMeat)
      .Field("addMoreTovisImage", &TovisCounterLabel::addMoreTovisImage)
      .Field("addMoreTovisBackground", &TovisCounterLabel::addMoreTovisBackground);
  registry.Register<ToviHighlightHandler>("ToviHighlightHandler")
      .Field("animator", &ToviHighlightHandler::animator)
      .Field("meatAnimator", &ToviHighlightHandler::meatAnimator);
  // `duration` is declared in PotionEffect, so this pointer has the type of a PotionEffect member;
  // Field must accept members of a base class, here and for the other effects.
  registry.Register<ExtraTovisEffect>("ExtraTovisEffect").Field("duration", &ExtraTovisEffect::duration);
  registry.Register<Vision>("Vision")
      .Field("playerCamera", &Vision::playerCamera)
      .Field("cancelButton", &Vision::cancelButton)
      .Field("toviButton", &Vision::toviButton)
      .Field("overlay", &Vision::overlay);
  // `button` may stay unset when the button sits on the same object, as Awake then looks it up.
  registry.Register<CloseWindowButton>("CloseWindowButton")
      .Field("window", &CloseWindowButton::window)
      .Field("button", &CloseWindowButton::button);
}

void RegisterPotions(engine::ComponentRegistry& registry) {
  // isEndlessModeActive is not exposed because Start sets it from the game mode. Start also
  // replaces meshRenderer when there is a projectile, and potionCollider in the endless mode.
  registry.Register<Potion>("Potion")
      .Field("id", &Potion::id)
      .Field("projectile", &Potion::projectile)
      .Field("meshRenderer", &Potion::meshRenderer)
      .Field("potionCollider", &Potion::potionCollider);
  // The order within the two effect lists carries meaning: a place in basicEffects is a bottle
  // kind, and compoundEffects is read in rows as long as basicEffects. Two kinds need 4 compound
  // entries and three need 9, so adding a kind moves the existing rows.
  registry.Register<PotionEffectManager>("PotionEffectManager")
      .Field("basicEffects", &PotionEffectManager::basicEffects)
      .Field("compoundEffects", &PotionEffectManager::compoundEffects)
      .Field("redBottle", &PotionEffectManager::redBottle)
      .Field("greenBottle", &PotionEffectManager::greenBottle)
      .Field("redIcon", &PotionEffectManager::redIcon)
      .Field("greenIcon", &PotionEffectManager::greenIcon);
  // The circle and counter serve every effect shown; each of the four icons belongs to one effect
  // message.
  registry.Register<PotionEffectButton>("PotionEffectButton")
      .Field("circle", &PotionEffectButton::circle)
      .Field("counter", &PotionEffectButton::counter)
      .Field("drunk", &PotionEffectButton::drunk)
      .Field("moneyBags", &PotionEffectButton::moneyBags)
      .Field("limitedVision", &PotionEffectButton::limitedVision)
      .Field("cloak", &PotionEffectButton::cloak);
  // The camera is exposed as a whole object, because the effect switches the object and not just
  // its camera part.
  registry.Register<MoneyBagsVisionEffect>("MoneyBagsVisionEffect")
      .Field("duration", &MoneyBagsVisionEffect::duration)
      .Field("moneyBagsCamera", &MoneyBagsVisionEffect::moneyBagsCamera);
  // currentFallOffValue is left out, since Start overwrites it with the shader's value at that
  // moment.
  registry.Register<LimitedVisionEffect>("LimitedVisionEffect")
      .Field("duration", &LimitedVisionEffect::duration)
      .Field("limitedFallOffValue", &LimitedVisionEffect::limitedFallOffValue)
      .Field("Numper", &LimitedVisionEffect::Numper)
      .Field("cam", &LimitedVisionEffect::cam)
      .Field("cam2", &LimitedVisionEffect::cam2);
  // The cameras set here reach the tint only when StartEffect copies them, so a change made during
  // the effect waits for its next start.
  registry.Register<CloakEffect>("CloakEffect")
      .Field("duration", &CloakEffect::duration)
      .Field("Numper", &CloakEffect::Numper)
      .Field("cam", &CloakEffect::cam)
      .Field("cam2", &CloakEffect::cam2);
  // The three parts may stay unset: Start takes them from the player. A playerCamera set here is
  // kept only in the first-person view.
  registry.Register<DrunkEffect>("DrunkEffect")
      .Field("duration", &DrunkEffect::duration)
      .Field("controller", &DrunkEffect::controller)
      .Field("playerCamera", &DrunkEffect::playerCamera)
      .Field("footstepHandler", &DrunkEffect::footstepHandler);
  // Has no fields, as it looks up both the main camera and its own at each LateUpdate.
  registry.Register<FollowMainCamera>("FollowMainCamera");
}

}  // namespace

void RegisterAbilitiesComponents(engine::ComponentRegistry& registry) {
  // `text` may stay unset when the label is on the same object; the seconds come with the
  // COUNTDOWN message, so `t` is not exposed.
  registry.Register<Countdown>("Countdown").Field("text", &Countdown::text);
  RegisterSprint(registry);
  RegisterTovis(registry);
  RegisterPotions(registry);
}

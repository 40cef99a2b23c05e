/*
 * Registers the three advertising components with the fields a scene can set. Working state such
 * as the chosen codes tim1 and tim2 and the button lock can2 is not registered, so it starts from
 * the defaults in the headers. RewardedVideoSource is only an interface and needs no entry.
 */
#include "game/ads/RegisterAdsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ads/AdsInitializer.h"
#include "game/ads/MonetizationManager.h"
#include "game/ads/RewardedVideoButton.h"

void RegisterAdsComponents(engine::ComponentRegistry& registry) {
  registry.Register<MonetizationManager>("MonetizationManager")
      .Field("AppKey", &MonetizationManager::AppKey)
      .Field("isBannerEnabled", &MonetizationManager::isBannerEnabled)
      .Field("two1", &MonetizationManager::two1);
  registry.Register<AdsInitializer>("AdsInitializer")
      .Field("uicoinaddd", &AdsInitializer::uicoinaddd)
      .Field("buttton", &AdsInitializer::buttton)
      .Field("useSecondSdk", &AdsInitializer::useSecondSdk);
  registry.Register<RewardedVideoButton>("RewardedVideoButton")
      .Field("button", &RewardedVideoButton::button)
      .Field("rewardCode", &RewardedVideoButton::rewardCode)
      .Field("interstitial", &RewardedVideoButton::interstitial);
}

/*
 * Binds three advertising components to text names and lists the members that can be filled in
 * through the registry. The strings stand apart from the C++ identifiers, so renaming a member
 * does not rename its field, and data saved under the old string still matches.
 */
#include "game/economy/RegisterAdsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/economy/AdsInitializer.h"
#include "game/economy/MonetizationManager.h"
#include "game/economy/RewardedVideoButton.h"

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
      .Field("rewardCode", &RewardedVideoButton::rewardCode);
}

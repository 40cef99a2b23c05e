/*
 * Connects a button's click to one of two ad paths, chosen by the interstitial flag.
 */
#include "game/ads/RewardedVideoButton.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdsInitializer.h"
#include "game/ads/MonetizationManager.h"

void RewardedVideoButton::Awake() {
  if (!button.Get()) button = GetGameObject().GetComponent<engine::Button>();
  if (engine::Button* b = button.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind<&RewardedVideoButton::Clicked>(this));
}

void RewardedVideoButton::OnDestroy() {
  // The button may sit on another object and outlive this one, so an equal delegate is removed
  // here.
  if (engine::Button* b = button.Get()) b->onClick.RemoveListener(engine::Delegate<void()>::Bind<&RewardedVideoButton::Clicked>(this));
}

void RewardedVideoButton::Clicked() {
  if (interstitial) {
    if (MonetizationManager* monetization = MonetizationManager::Instance()) {
      // The code is set before the request, since with ads disabled the request itself leads to
      // the payment.
      monetization->chose(rewardCode);
      monetization->ShowInterstitialAd();
    }
    return;
  }
  AdsInitializer* ads = AdsInitializer::Instance();
  if (!ads) return;
  ads->chose(rewardCode);
  ads->ShowAdvideo();
}

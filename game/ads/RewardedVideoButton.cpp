#include "game/ads/RewardedVideoButton.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdsInitializer.h"

void RewardedVideoButton::Awake() {
  if (!button.Get()) button = GetGameObject().GetComponent<engine::Button>();
  if (engine::Button* b = button.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind<&RewardedVideoButton::Clicked>(this));
}

void RewardedVideoButton::OnDestroy() {
  if (engine::Button* b = button.Get()) b->onClick.RemoveListener(engine::Delegate<void()>::Bind<&RewardedVideoButton::Clicked>(this));
}

void RewardedVideoButton::Clicked() {
  AdsInitializer* ads = AdsInitializer::Instance();
  if (!ads) return;
  ads->chose(rewardCode);
  ads->ShowAdvideo();
}

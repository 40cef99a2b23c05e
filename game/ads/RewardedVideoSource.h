#pragma once
// What puts a rewarded video up for the reward dispatcher (AdsInitializer): the monetization
// manager, whose finished video pays back through AdsInitializer::PayAdReward. The dispatcher
// only asks, so it never includes the manager that calls it.
namespace engine {
class GameObject;
}

class RewardedVideoSource {
 public:
  // The one on `dispatcher`'s object, else the scene's, made when there is none; null where
  // none can be made (see CustomSingleton). MonetizationManager.cpp defines it.
  static RewardedVideoSource* For(engine::GameObject& dispatcher);

  virtual void ShowRewardedAd() = 0;

 protected:
  ~RewardedVideoSource() = default;
};

#pragma once
// The reward dispatcher: a button chooses a reward code, then asks for the video; when the
// video has been watched to the end the reward of that code is paid, once, and the code is
// cleared. Rewards of other subsystems are paid through the payers they register here.
//
//   ads->chose(AdsInitializer::kRevive);   // a button (RewardedVideoButton) does both
//   ads->ShowAdvideo();
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/common/CustomSingleton.h"

class AdsInitializer : public CustomSingleton<AdsInitializer> {
 public:
  // Reward codes. 3 and 8 belong to interstitials (MonetizationManager::tim2).
  static constexpr int kExtraTovis = 1;
  static constexpr int kRevive = 2;
  static constexpr int kSprint = 3;
  static constexpr int kFiveGems = 4;
  static constexpr int kTenCoins = 5;
  static constexpr int kTenCoinsCounted = 6;
  static constexpr int kThreeSpins = 7;
  static constexpr int kOneSpin = 8;

  int tim1 = 0;  // reward code chosen by the last button
  engine::Ref<engine::GameObject> uicoinaddd;  // shown when 10 coins were added
  engine::Ref<engine::GameObject> buttton;     // hidden then
  bool useSecondSdk = true;  // the second network is never started; scenes clear this
  std::string interstitialUnit = "Interstitial_Android";
  std::string rewardedUnit = "Rewarded_Android";

  void chose(int code);
  void ShowAdvideo();
  // Pays the chosen code's reward and clears the code, so a reward is paid once.
  void PayAdReward();
  // The reward code that PayAdReward would pay now.
  int ChosenCode() const;

  // The rewards of the added content and the sprint are paid by their owners, which register
  // here: 1 (the tovi charges), 3 (sprint), 4 (gems), 6 (the daily counter beside its coins), 7
  // and 8 (spin wheel).
  // An unbound delegate removes the payer; a code without one is logged and pays nothing.
  static void SetRewardPayer(int code, engine::Delegate<void()> payer);
  static void PayReward(int code);

 private:
  void RewardUserDirectly();
  void ClearCode();
};

#pragma once
// Starts the advertising service, keeps the top banner in line with the No Ads purchase, and
// shows interstitials and rewarded videos. A rewarded video's reward goes to AdsInitializer
// when the service reports it watched to the end; an interstitial resumes the game when it
// closes.
#include <string>

#include "engine/core/Routine.h"
#include "engine/services/Advertising.h"
#include "game/ads/RewardedVideoSource.h"
#include "game/common/CustomSingleton.h"

class MonetizationManager : public CustomSingleton<MonetizationManager>, public RewardedVideoSource {
 public:
  std::string AppKey;  // account setting, 48 lowercase hexadecimal characters
  bool isBannerEnabled = true;
  int two1 = 2;
  bool can = true;
  bool can2 = true;
  int tim1 = 0;  // grows by 10 with every rewarded video closed
  int tim2 = 0;  // interstitial code: 3 sprint restored, 8 one spin; 7 three spins on close

  void Start() override;
  void Update() override;

  void ShowBannerTop();
  void HideBanner();
  void ShowRewardedAd() override;
  // As ShowRewardedAd, whether or not advertisements are enabled.
  void ShowRewardedAdWhisAds();
  void ShowInterstitialAd();
  void ShowInterstitialAdWhitAds();
  // The button: at most one interstitial in 2 s.
  void TWOADVERTISEintertisial();
  void chose(int code) { tim2 = code; }

 private:
  void RegisterCallbacks();
  void RewardUserDirectly();
  bool ShowLoaded(engine::AdFormat format, const char* notLoaded);
  engine::Routine AfterInterstitial();
  engine::Routine ReleaseInterstitialButton();

  void OnInitialized();
  void OnLoaded(engine::AdFormat format);
  void OnLoadFailed(engine::AdFormat format);
  void OnShown(engine::AdFormat format);
  void OnShowFailed(engine::AdFormat format);
  void OnClosed(engine::AdFormat format);
  void OnRewardedFinished(double amount, const std::string& currency);

  bool rewardEarned_ = false;  // the video now closing was watched to the end
  int paidCode_ = 0;           // the reward code it paid
};

#pragma once
// The older advertising facade, used by the coins-for-a-video window, the win screen's
// double-coins video and the loading screens' banner. Its rewarded videos are the advertising
// service's, like every other advertisement of the game; its interstitial network is not
// wired, so an interstitial request answers false at once. Kept across scene loads.
//
//   AdsManager::Instance()->ShowInterstitialAdIfAvailable(
//       engine::Delegate<void(bool)>::Bind<&PostGameAd::OnInterstitial>(this));
#include <array>
#include <string>
#include <string_view>


#include "engine/core/Delegate.h"
#include "game/common/CustomSingleton.h"

class AdsManager : public CustomSingleton<AdsManager> {
 public:
  using Callback = engine::Delegate<void(bool)>;  // true: shown to the end

  // Account settings of the network.
  std::array<std::string, 11> interstitialZoneIds{};
  std::array<std::string, 11> rewardedZoneIds{};
  int interstitialZone = 0;
  int rewardedZone = 0;

  void Awake() override;

  // Called by the consent screen once consent is known.
  void Init();
  void TryToLoadInterstitial();
  void TryToLoadRewarded();

  bool IsRewardedAdAvailable() const;
  bool IsInterstitialAdAvailable() const { return false; }
  // `callback` hears once whether the video was watched to the end; at once false when none
  // could be shown.
  void ShowRewardedAd(const Callback& callback);
  // Answers false at once: nothing was shown.
  void ShowInterstitialAdIfAvailable(const Callback& callback);
  void ShowBanner() {}
  void ShowBannerTop() {}
  void HideBanner() {}

  // The network's event strings ("LOADINTERFAILED", "HIDDENREWARDED", ...): the next zone
  // after a failed load, the first again after an advertisement, and the sound muted while
  // one is displayed.
  void OnAdEvent(std::string_view event);

 private:
  void OnRewardedEnded(bool watched);

  Callback rewarded_;  // of the video up now
};

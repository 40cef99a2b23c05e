/*
 * Drives the advertising service and routes its events to rewards and to the pause state. Start
 * installs the callbacks and initialises the service; the Show methods only request an ad, and
 * what follows happens in OnClosed and OnRewardedFinished. Two codes are in play: tim2 here, for
 * interstitials and the three spins, and the one AdsInitializer holds for rewarded videos. When
 * ads are disabled, ShowRewardedAd and ShowInterstitialAd go straight to the step that would
 * follow the ad.
 */
#include "game/ads/MonetizationManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Report.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdsInitializer.h"
#include "game/common/Utils.h"
#include "game/economy/AdStaticState.h"
#include "game/match/PauseManager.h"

namespace {

engine::AdsService& Ads() { return engine::Advertising::Service(); }

}  // namespace

RewardedVideoSource* RewardedVideoSource::For(engine::GameObject& dispatcher) {
  if (auto* own = dispatcher.GetComponent<MonetizationManager>()) return own;
  return MonetizationManager::Instance();
}

void MonetizationManager::Start() {
  Ads().SetTesting(false);
  // The listener is in place before Initialize, so events raised during initialisation already
  // reach this object. A service that is already running gets the listener without a second start.
  RegisterCallbacks();
  if (!Ads().IsInitialized()) Ads().Initialize(AppKey);
  spdlog::info("ads: the advertising service is starting");
  AdStaticState::Refresh();
  if (isBannerEnabled && AdStaticState::adsEnabled) {
    Ads().ShowBanner();
  } else {
    Ads().HideBanner();
  }
}

void MonetizationManager::RegisterCallbacks() {
  engine::AdsListener listener;
  listener.initialized = engine::Delegate<void()>::Bind<&MonetizationManager::OnInitialized>(this);
  listener.loaded = engine::Delegate<void(engine::AdFormat)>::Bind<&MonetizationManager::OnLoaded>(this);
  listener.loadFailed = engine::Delegate<void(engine::AdFormat)>::Bind<&MonetizationManager::OnLoadFailed>(this);
  listener.shown = engine::Delegate<void(engine::AdFormat)>::Bind<&MonetizationManager::OnShown>(this);
  listener.showFailed = engine::Delegate<void(engine::AdFormat)>::Bind<&MonetizationManager::OnShowFailed>(this);
  listener.closed = engine::Delegate<void(engine::AdFormat)>::Bind<&MonetizationManager::OnClosed>(this);
  listener.rewardedFinished =
      engine::Delegate<void(double, const std::string&)>::Bind<&MonetizationManager::OnRewardedFinished>(this);
  Ads().SetListener(std::move(listener));
}

void MonetizationManager::Update() {
  AdStaticState::Refresh();
  if (isBannerEnabled && !AdStaticState::adsEnabled) {
    Ads().HideBanner();
    // Clearing the flag makes this branch run once instead of every frame, and ShowBannerTop then
    // keeps the banner hidden too.
    isBannerEnabled = false;
    spdlog::info("Update Monitor: Ads disabled detected. Forcing Banner to Hide.");
  }
}

void MonetizationManager::ShowBannerTop() {
  AdStaticState::Refresh();
  if (AdStaticState::adsEnabled && isBannerEnabled) {
    Ads().ShowBanner();
    return;
  }
  spdlog::info("Ads are disabled or Banner checkbox is empty. Banner will not show.");
  Ads().HideBanner();
}

void MonetizationManager::HideBanner() { Ads().HideBanner(); }

void MonetizationManager::ShowRewardedAd() {
  AdStaticState::Refresh();
  if (!AdStaticState::adsEnabled) {
    spdlog::info("Ads are disabled. Rewarding the user.");
    RewardUserDirectly();
    return;
  }
  ShowRewardedAdWhisAds();
}

// The reward is paid when the service reports the video finished, never when it is put up,
// so a video closed early pays nothing and a finished one pays once.
void MonetizationManager::ShowRewardedAdWhisAds() {
  ShowLoaded(engine::AdFormat::Rewarded, "Rewarded video ad not loaded yet.");
}

void MonetizationManager::RewardUserDirectly() {
  spdlog::info("User rewarded without watching an ad.");
  if (auto* ads = AdsInitializer::Instance()) ads->PayAdReward();
}

void MonetizationManager::ShowInterstitialAd() {
  AdStaticState::Refresh();
  if (!AdStaticState::adsEnabled) {
    spdlog::info("Ads are disabled. Rewarding the user.");
    // The same routine that a closed interstitial starts, so the game resumes and the code in tim2
    // is paid without an ad.
    StartRoutine(AfterInterstitial());
    return;
  }
  ShowInterstitialAdWhitAds();
}

// The game resumes when the interstitial closes (OnClosed), not while it is up.
void MonetizationManager::ShowInterstitialAdWhitAds() {
  ShowLoaded(engine::AdFormat::Interstitial, "Interstitial ad not loaded yet.");
}

bool MonetizationManager::ShowLoaded(engine::AdFormat format, const char* notLoaded) {
  // Show is tried only when an ad is loaded. A refusal by Show ends in the same message and false
  // as a missing ad.
  if (Ads().IsLoaded(format) && Ads().Show(format)) return true;
  spdlog::info("{}", notLoaded);
  return false;
}

// The button locks on each accepted press, whether or not an ad appeared. Presses at 0 s and 1.5 s
// make one request; one at 2.5 s makes the next. With two1 other than 2 the lock still runs, but
// nothing is requested.
void MonetizationManager::TWOADVERTISEintertisial() {
  if (!can2) return;
  if (two1 == 2) ShowInterstitialAdWhitAds();
  can2 = false;
  StartRoutine(ReleaseInterstitialButton());
}

engine::Routine MonetizationManager::ReleaseInterstitialButton() {
  co_await Bibloteka::Utils::GetDelay(2.f);
  can2 = true;
}

engine::Routine MonetizationManager::AfterInterstitial() {
  // The menu has no match to resume, so the pause is left alone there.
  if (engine::SceneManager::GetActiveScene().Name() != "Menu") {
    if (auto* pause = PauseManager::Instance()) pause->PauseOff();
  }
  co_await Bibloteka::Utils::GetDelay(0.2f);
  // The code is read after the delay and zeroed before the payer runs, so a later interstitial
  // without a new choice pays nothing. Other values, such as 7 for the three spins, stay for
  // OnClosed.
  if (tim2 == AdsInitializer::kSprint || tim2 == AdsInitializer::kOneSpin) {
    const int code = tim2;
    tim2 = 0;
    AdsInitializer::PayReward(code);
  }
}

void MonetizationManager::OnInitialized() { spdlog::info("SDK Initialized"); }

void MonetizationManager::OnLoaded(engine::AdFormat format) {
  switch (format) {
    case engine::AdFormat::Banner: spdlog::info("Banner ad loaded. Height: {0}, Precache: {1}", 50, false); break;
    case engine::AdFormat::Interstitial: spdlog::info("Interstitial ad loaded."); break;
    case engine::AdFormat::Rewarded: spdlog::info("Rewarded video ad loaded."); break;
  }
}

void MonetizationManager::OnLoadFailed(engine::AdFormat format) {
  switch (format) {
    case engine::AdFormat::Banner: spdlog::info("Failed to load banner ad."); break;
    case engine::AdFormat::Interstitial: spdlog::info("Failed to load interstitial ad."); break;
    case engine::AdFormat::Rewarded: spdlog::info("Failed to load rewarded video ad."); break;
  }
}

void MonetizationManager::OnShown(engine::AdFormat format) {
  spdlog::info("{} ad shown.", format == engine::AdFormat::Interstitial ? "Interstitial" : "Rewarded video");
}

void MonetizationManager::OnShowFailed(engine::AdFormat format) {
  engine::Report("ads").Warning("the {} advertisement failed to show; nothing is paid", engine::AdFormatName(format));
}

void MonetizationManager::OnClosed(engine::AdFormat format) {
  if (format == engine::AdFormat::Interstitial) {
    spdlog::info("Interstitial ad closed.");
    StartRoutine(AfterInterstitial());
    return;
  }
  spdlog::info("Rewarded video ad closed.");
  tim1 += 10;
  // Example: with tim2 at 7 and no code on the dispatcher, a finished video leaves paidCode_ at 0
  // and the spins are paid here. If the dispatcher held 7 as well, paidCode_ is 7 and this payment
  // is skipped.
  if (tim2 == AdsInitializer::kThreeSpins) {
    tim2 = 0;
    // Three spins only for a video watched to the end, and not twice when its code paid them.
    if (rewardEarned_ && paidCode_ != AdsInitializer::kThreeSpins) AdsInitializer::PayReward(AdsInitializer::kThreeSpins);
  }
  // Both values describe one video only; left set, they would let the next one, closed early,
  // count as watched.
  rewardEarned_ = false;
  paidCode_ = 0;
}

// Has to run before OnClosed for the same video, which reads the two members set here. The amount
// and currency are only logged; what is paid depends on the chosen code.
void MonetizationManager::OnRewardedFinished(double amount, const std::string& currency) {
  spdlog::info("Rewarded video finished. Reward: {0} {1}", amount, currency);
  rewardEarned_ = true;
  // The dispatcher on this object comes first, the counterpart of RewardedVideoSource::For, so the
  // video pays the one that asked for it.
  auto* ads = GetGameObject().GetComponent<AdsInitializer>();
  if (!ads) ads = AdsInitializer::Instance();
  if (!ads) return;
  // Read before PayAdReward, which clears the code.
  paidCode_ = ads->ChosenCode();
  ads->PayAdReward();
}

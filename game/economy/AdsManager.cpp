/*
 * Passes rewarded videos to the advertising service and hands the result back to the caller's
 * callback. Separately, network event strings move the zone counters and mute or unmute the sound.
 */
#include "game/economy/AdsManager.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/services/Advertising.h"
#include "game/economy/CustomEvents.h"

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void AdsManager::Awake() { engine::Runtime::Current().DontDestroyOnLoad(GetGameObject()); }

void AdsManager::Init() {
  TryToLoadInterstitial();
  TryToLoadRewarded();
}

// Requests nothing itself: it only reports when the zones are used up. With 11 ids, zones 0 to 10
// pass silently and zone 11 sends the event.
void AdsManager::TryToLoadInterstitial() {
  if (interstitialZone >= static_cast<int>(interstitialZoneIds.size())) CustomEvents::SendEvent("No interstitial ad available");
}

void AdsManager::TryToLoadRewarded() {
  if (rewardedZone >= static_cast<int>(rewardedZoneIds.size())) CustomEvents::SendEvent("No rewarded ad available");
}

bool AdsManager::IsRewardedAdAvailable() const {
  return engine::Advertising::Service().IsLoaded(engine::AdFormat::Rewarded);
}

void AdsManager::ShowRewardedAd(const Callback& callback) {
  const bool shown = engine::Advertising::Service().Show(
      engine::AdFormat::Rewarded, engine::Delegate<void(bool)>::Bind<&AdsManager::OnRewardedEnded>(this));
  // The callback is kept only if a video started; a refused request leaves the stored one
  // untouched.
  if (shown) {
    rewarded_ = callback;
  } else if (callback.IsAlive()) {
    callback(false);
  }
}

void AdsManager::OnRewardedEnded(bool watched) {
  // Emptied before the call, so a callback that starts another video does not have its new
  // callback wiped afterwards.
  const Callback callback = std::exchange(rewarded_, {});
  if (callback.IsAlive()) callback(watched);
}

void AdsManager::ShowInterstitialAdIfAvailable(const Callback& callback) {
  if (callback.IsAlive()) callback(false);
}

void AdsManager::OnAdEvent(std::string_view event) {
  if (Contains(event, "LOADINTERFAILED")) {
    ++interstitialZone;
    TryToLoadInterstitial();
  } else if (Contains(event, "LOADREWARDEDFAILED")) {
    ++rewardedZone;
    TryToLoadRewarded();
  } else if (Contains(event, "HIDDENINTER")) {
    interstitialZone = 0;
    TryToLoadInterstitial();
  } else if (Contains(event, "HIDDENREWARDED")) {
    rewardedZone = 0;
    TryToLoadRewarded();
  }
  // Kept apart from the chain above because a HIDDEN event must both reset its zone and restore
  // the sound.
  if (Contains(event, "DISPLAYEDINTER") || Contains(event, "DISPLAYEDREWARDED")) engine::Audio::Groups().MuteEverything();
  if (Contains(event, "HIDDENINTER") || Contains(event, "HIDDENREWARDED")) engine::Audio::Groups().UnmuteEverything();
}

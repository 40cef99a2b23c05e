/*
 * Holds the chosen reward code and turns it into a payment. A button calls chose and then
 * ShowAdvideo, which pays at once when ads are off and otherwise passes the request to the
 * RewardedVideoSource; its finished video comes back through PayAdReward. Coins and revives are
 * paid here directly, other rewards through a payer table shared by all instances.
 */
#include "game/ads/AdsInitializer.h"

#include <spdlog/spdlog.h>

#include <map>

#include "engine/core/Find.h"
#include "engine/core/Report.h"

#include "game/ads/RewardedVideoSource.h"
#include "game/economy/AdStaticState.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/RewardCodeHolder.h"
#include "game/match/ReviveManager.h"

namespace {

// Built on first use, so a payer can register at any point of start-up without depending on the
// order of static initialisation.
std::map<int, engine::Delegate<void()>>& Payers() {
  static std::map<int, engine::Delegate<void()>> payers;
  return payers;
}

void SetShown(engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// The code is written to both places because ChosenCode prefers the holder when the object has
// one, and falls back to tim1 otherwise.
void AdsInitializer::chose(int code) {
  tim1 = code;
  if (auto* holder = GetGameObject().GetComponent<RewardCodeHolder>()) holder->tim1 = code;
}

int AdsInitializer::ChosenCode() const {
  const auto* holder = GetGameObject().GetComponent<RewardCodeHolder>();
  return holder ? holder->tim1 : tim1;
}

void AdsInitializer::ClearCode() {
  tim1 = 0;
  if (auto* holder = GetGameObject().GetComponent<RewardCodeHolder>()) holder->tim1 = 0;
}

void AdsInitializer::ShowAdvideo() {
  // Refreshed first, so that the test below does not use an outdated No Ads state.
  AdStaticState::Refresh();
  if (!AdStaticState::adsEnabled) {
    spdlog::info("Ads are disabled. Rewarding the user directly.");
    RewardUserDirectly();
    return;
  }
  if (useSecondSdk) {
    // The second network is never started, so it never has a video.
    spdlog::info("Rewarded Ad not loaded yet. Please wait...");
    return;
  }
  if (RewardedVideoSource* videos = RewardedVideoSource::For(GetGameObject())) videos->ShowRewardedAd();
}

void AdsInitializer::RewardUserDirectly() {
  // No Ads is owned: the reward comes without the video.
  spdlog::info("User rewarded without watching an ad.");
  PayAdReward();
}

void AdsInitializer::PayAdReward() {
  const int code = ChosenCode();
  // Cleared before anything is paid: a second call, even one made from inside a payer, finds 0 and
  // pays nothing.
  ClearCode();
  switch (code) {
    case kExtraTovis:
      // The charges are set before the window's close tells the counter to show them.
      if (auto* revive = engine::FindObjectOfType<ReviveManager>()) {
        if (revive->isOpen2) PayReward(code);
        revive->ShowAd1();
      }
      break;
    case kRevive:
      if (auto* revive = engine::FindObjectOfType<ReviveManager>()) revive->ShowAd();
      break;
    case kTenCoins:
      if (auto* coins = CoinsManager::Instance()) coins->AddCoinsForDailyStreak2();
      SetShown(uicoinaddd, true);
      SetShown(buttton, false);
      break;
    // Adds the coins just as kTenCoins does, but then informs the counter's payer instead of
    // switching the two interface objects.
    case kTenCoinsCounted:
      if (auto* coins = CoinsManager::Instance()) coins->AddCoinsForDailyStreak2();
      PayReward(code);
      break;
    case kFiveGems:
    case kThreeSpins:
      PayReward(code);
      break;
    case 0:
      engine::Report("ads").Warning("a rewarded video ended with no reward chosen; nothing is paid");
      break;
    default:
      engine::Report("ads").Warning("reward code {} is not one a rewarded video pays; nothing is paid", code);
      break;
  }
}

void AdsInitializer::SetRewardPayer(int code, engine::Delegate<void()> payer) {
  if (payer.IsBound()) {
    Payers()[code] = payer;
  } else {
    Payers().erase(code);
  }
}

void AdsInitializer::PayReward(int code) {
  auto it = Payers().find(code);
  // A payer whose target is gone counts as missing, so its delegate is not called.
  if (it == Payers().end() || !it->second.IsAlive()) {
    engine::Report("ads").Warning("nothing in this scene pays reward code {}", code);
    return;
  }
  it->second();
}

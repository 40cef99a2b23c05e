/*
 * Chooses which candidate places show a tovi and keeps the player's charges. Start draws an order
 * of places into list, and a second later ba activates as many of its first entries as the
 * difficulty allows. Found tovis and the potion add charges, and Vision spends them through
 * UseTovi. These changes post UPDATE_TOVIS_COUNTER after the count is altered, because
 * TovisCounterLabel reads it back on that message.
 */
#include "game/abilities/TovisManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "game/ads/AdsInitializer.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/common/Utils.h"
#include "game/economy/CustomEvents.h"
#include "game/match/PlayerManager.h"

namespace {

// Sixteen entries cover the largest number ShownFor returns.
constexpr size_t kMinimumListEntries = 16;

}  // namespace

int TovisManager::ShownFor(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Casual:
      return 16;
    case Difficulty::Easy:
      return 14;
    case Difficulty::Normal:
      return 11;
    case Difficulty::Hard:
      return 2;
    default:
      return 0;
  }
}

void TovisManager::Awake() {
  subscriptions_.Add<&TovisManager::AddTovi>(Messages::TOVI_FOUND, this);
  subscriptions_.Add<&TovisManager::ExtraTovisEffect>(Messages::EXTRA_TOVIS_EFFECT, this);
  AdsInitializer::SetRewardPayer(AdsInitializer::kExtraTovis,
                                 engine::Delegate<void()>::Bind<&TovisManager::AddRewardedTovis>(this));
}

void TovisManager::Start() {
  StartRoutine(ClearChargesAfterASecond());
  spreadmoney();
  StartRoutine(ShowTovisAfterASecond());
}

void TovisManager::OnDestroy() {
  AdsInitializer::SetRewardPayer(AdsInitializer::kExtraTovis, {});
}

// Fills entries 1 to n - 2 with distinct places from 1 to n - 1 and leaves entry 0 alone. With 17
// places and a list of zeros, entry 0 stays place 0, the next fifteen entries draw from 1 to 16,
// and one place is left out.
void TovisManager::spreadmoney() {
  const int n = static_cast<int>(array.size());
  // The loop below writes up to index n - 2, so the list needs at least n - 1 entries; the empty
  // case is split off because size() - 1 would wrap around.
  const size_t needed = std::max(kMinimumListEntries, array.empty() ? 0 : array.size() - 1);
  if (list.size() < needed) {
    if (!array.empty())
      engine::Report("tovis").Warning("the drawn order has {} entries for {} places; it is lengthened with zeros",
                                      list.size(), n);
    list.resize(needed, 0);
  }
  for (int i = 1; i <= n - 2; ++i) {
    // A list the scene filled with other values could leave nothing to draw: stop, not spin.
    bool free = false;
    for (int r = 1; r < n && !free; ++r) free = std::find(list.begin(), list.end(), r) == list.end();
    if (!free) {
      engine::Report("tovis").Warning("no place is left to draw for entry {}; the rest of the order stays as it is", i);
      return;
    }
    int r = 0;
    do {
      r = engine::Random::Range(1, n);
    } while (std::find(list.begin(), list.end(), r) != list.end());
    list[static_cast<size_t>(i)] = r;
    spdlog::debug("tovis: entry {} is place {}", i, r);
  }
}

void TovisManager::ba(int count) {
  for (int j = 0; j < count && j < static_cast<int>(list.size()); ++j) {
    const int place = list[static_cast<size_t>(j)];
    // The list may hold values from the scene, so a place outside the array is skipped.
    if (place < 0 || place >= static_cast<int>(array.size())) continue;
    if (engine::GameObject* tovi = array[static_cast<size_t>(place)].Get()) tovi->SetActive(true);
  }
}

engine::Routine TovisManager::ClearChargesAfterASecond() {
  co_await Bibloteka::Utils::GetDelay(1.f);
  tovisAvailable = 0;
  if (engine::Text* label = EEE.Get()) label->SetText("0");
}

engine::Routine TovisManager::ShowTovisAfterASecond() {
  // Drawing again over a complete order moves it along by one: with five places, 0 3 1 4 leaves
  // only 2 free, so entry 1 takes 2, entry 2 the released 3 and entry 3 the released 1.
  spreadmoney();
  co_await Bibloteka::Utils::GetDelay(1.f);
  ba(ShownFor(GameSession::difficulty));
}

void TovisManager::AddTovi() {
  ++tovisAvailable;
  PlayToviSound(0.45f);
  Messenger::Post(Messages::UPDATE_TOVIS_COUNTER);
  ++tovisCollected;
  GameSession::tovisCollected = tovisCollected;
  CustomEvents::SendEvent("Tovi collected");
  // Testing for equality posts this when the count reaches the target, 12 by default, and not
  // again for a thirteenth tovi.
  if (tovisCollected == tovisToCollect) Messenger::Post(Messages::ALL_TOVIS_COLLECTED);
}

void TovisManager::ExtraTovisEffect() {
  tovisAvailable += kPotionTovis;
  PlayToviSound(1.f);
  Messenger::Post(Messages::UPDATE_TOVIS_COUNTER);
}

void TovisManager::UseTovi() {
  if (tovisAvailable <= 0) {
    engine::Report("tovis").Warning("a charge was spent with none left; the count stays at 0");
    tovisAvailable = 0;
    return;
  }
  --tovisAvailable;
  Messenger::Post(Messages::UPDATE_TOVIS_COUNTER);
  if (firstUseOfTovi) {
    firstUseOfTovi = false;
    GameSession::tovisUsed = true;
    CustomEvents::SendEvent("First tovi used");
  }
}

// Assigns instead of adding, so an empty stock becomes 3.
void TovisManager::AddRewardedTovis() { tovisAvailable = kRewardedTovis; }

void TovisManager::PlayToviSound(float volume) {
  PlayerManager* players = PlayerManager::Instance();
  if (engine::GameObject* player = players ? players->Player() : nullptr)
    engine::Audio::Groups().PlayAt("fx", player->GetTransform(), volume, "tovi");
}

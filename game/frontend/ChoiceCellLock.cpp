/*
 * Works out what lock a cell of the choice lists should show and applies it when it changes. Each
 * frame the cell's list and index are resolved to a key, its unlock rule and its state; from these
 * comes a lock with a price, a lock with a reason, or none. The decision is a plain function of
 * the session and the tables, and only the component touches the scene objects.
 */
#include "game/frontend/ChoiceCellLock.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "game/common/GameSession.h"
#include "game/economy/CoinPriceTable.h"
#include "game/frontend/ChooseLevelManager.h"
#include "game/frontend/LevelChoiceKeys.h"
#include "game/localization/ScriptLocalization.h"

namespace {

struct Choice {
  std::string_view key;
  // Borrowed from the row found in the choice tables, not owned.
  const ChoiceUnlock* unlock = nullptr;  // none for a key outside the tables
  bool unlocked = false;
};

// Brings the separate key tables and unlock tests into one form, so the code after it need not
// know the list.
Choice ChoiceAt(ChoiceListKind list, int index, const ChooseLevelManager& manager) {
  switch (list) {
    case ChoiceListKind::Mode: {
      const std::string_view key = ModeKeyAt(index);
      const ModeChoice* row = FindModeChoice(key);
      return {key, row ? &row->unlock : nullptr, manager.IsModeUnlocked(std::string(key))};
    }
    case ChoiceListKind::Level: {
      const std::string_view key = LevelKeyAt(index);
      const LevelChoice* row = FindLevelChoice(key);
      return {key, row ? &row->unlock : nullptr, manager.IsLevelUnlocked(std::string(key))};
    }
    case ChoiceListKind::Enemy: {
      const std::string_view key = EnemyKeyAt(index);
      const EnemyChoice* row = FindEnemyChoice(key);
      return {key, row ? &row->unlock : nullptr, manager.IsEnemyUnlocked(std::string(key))};
    }
    case ChoiceListKind::Difficulty: break;
  }
  // Difficulties get here and count as unlocked, with an empty key and no rule, so their cells
  // show no lock.
  return {.unlocked = true};
}

// What buying it costs: the product of its flag, else the product named as the key (the
// choices unlocked by an enciphered flag: "charlie", "endless", ...).
std::optional<int> PriceOf(const Choice& choice) {
  // A flag without a price does not end the search; the key is tried next.
  if (choice.unlock && choice.unlock->flag)
    if (auto price = FindCoinPriceOfFlag(*choice.unlock->flag)) return price->price;
  if (auto price = FindCoinPrice(choice.key)) return price->price;
  return std::nullopt;
}

}  // namespace

// The order decides: a map that is not ready comes first, even if unlocked, then the unlocked
// state, then the price, and a reason last. A result carries a price or a reason, not both.
CellLock LockOf(ChoiceListKind list, int index, const ChooseLevelManager& manager) {
  const Choice choice = ChoiceAt(list, index, manager);
  // A map still to come cannot be had at any price.
  if (list == ChoiceListKind::Level)
    if (std::string notReady = manager.LevelNotReadyReason(std::string(choice.key)); !notReady.empty())
      return {.shown = true, .reason = std::move(notReady)};
  if (choice.unlocked) {
    // An unlocked cell can still be refused: SANDBOX in the enemy list shows a reason whenever the
    // mode is not STANDARD.
    const bool refused =
        list == ChoiceListKind::Enemy && choice.key == "SANDBOX" && GameSession::mode != Mode::STANDARD;
    return refused ? CellLock{.shown = true, .reason = ScriptLocalization::StandardModeOnly()} : CellLock{};
  }
  // A price hides the "first escape" and "coming soon" reasons, so those appear only for what
  // coins do not buy.
  if (auto price = PriceOf(choice)) return {.shown = true, .price = price};
  // The hospital opens with the first escape (the win screen unlocks it); other keys have no map yet.
  const bool firstEscape = list == ChoiceListKind::Level && choice.key == "HOSPITAL";
  return {.shown = true,
          .reason = firstEscape ? ScriptLocalization::OpensAfterFirstEscape() : ScriptLocalization::ComingSoon()};
}

void ChoiceCellLock::Awake() { cell_ = GetGameObject().GetComponent<ChooseLevelToggle>(); }

void ChoiceCellLock::Update() {
  const ChooseLevelToggle* cell = cell_.Get();
  const ChooseLevelManager* manager = ChooseLevelManager::Instance();
  // Until both exist the cell keeps whatever it shows.
  if (!cell || !manager) return;
  CellLock now = LockOf(cell->list, cell->index, *manager);
  // The lock is worked out every frame, but the objects and texts are touched only when it
  // differs.
  if (last_ == now) return;
  Show(now);
  // Moved only after Show has read it; the moved-from value is not used again.
  last_ = std::move(now);
}

void ChoiceCellLock::Show(const CellLock& shown) {
  if (engine::GameObject* group = lock.Get()) group->SetActive(shown.shown);
  // The padlock goes with a price; a lock that only has a reason shows the group without it.
  if (engine::GameObject* icon = padlock.Get()) icon->SetActive(shown.price.has_value());
  // Cleared when there is no price, so an earlier number does not linger beside a reason.
  if (engine::Text* label = price.Get()) label->SetText(shown.price ? std::to_string(*shown.price) : std::string());
  if (engine::Text* label = reason.Get()) label->SetText(shown.reason);
}

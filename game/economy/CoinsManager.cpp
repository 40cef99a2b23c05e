/*
 * Keeps the coin balance in the obscured store, with the member `coins` as a copy for display.
 * Earning and spending read the store again, write the new balance, send an analytics event and,
 * through a wallet, post COINS to the bus. A table purchase unlocks the product first and pays
 * second, inside one store commit.
 */
#include "game/economy/CoinsManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Report.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/StoreCommit.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/economy/CoinPriceTable.h"
#include "game/economy/CustomEvents.h"
#include "game/economy/EncryptedValuesManager.h"
#include "game/economy/ProductFlags.h"

namespace {

constexpr int kRewardedAdCoins = 50;

}  // namespace

int CoinsManager::StoredCoins() {
  const int stored = engine::ObscuredPrefs::GetInt(kCoinsKey, 0);
  if (stored >= 0) return stored;
  engine::Report("coins").Error("the stored balance {} is negative; counting it as 0", stored);
  return 0;
}

namespace {

// Sums and products arrive in 64 bits, so 2,000,000,000 plus 2,000,000,000 becomes 2,147,483,647
// instead of overflowing.
int Clamped(int64_t coins) { return static_cast<int>(std::clamp<int64_t>(coins, 0, std::numeric_limits<int>::max())); }

}  // namespace

int CoinsManager::Times(int coins, int factor) { return Clamped(int64_t{coins} * factor); }
int CoinsManager::Plus(int coins, int more) { return Clamped(int64_t{coins} + more); }

int CoinsManager::EarnStoredCoins(int amount) {
  const int stored = StoredCoins();
  if (amount <= 0) {
    if (amount < 0) engine::Report("coins").Error("refused to earn a negative amount ({})", amount);
    return stored;
  }
  const int balance = Plus(stored, amount);
  // At the cap nothing can be added, so neither a write nor an event follows.
  if (balance == stored) return stored;
  engine::ObscuredPrefs::SetInt(kCoinsKey, balance);
  // Reports what was really credited: earning 50 when 10 below the cap sends 10.
  CustomEvents::SendEvent("Coins", "Earned", balance - stored);
  return balance;
}

void CoinsManager::Awake() {
  coins = StoredCoins();
  // Coins given at start-up (--set giftedCoins=N) are paid in once, as any earning is.
  if (GameSession::giftedCoins > 0) {
    Earn(GameSession::giftedCoins);
    GameSession::giftedCoins = 0;
  }
}

void CoinsManager::Earn(int amount) {
  // Read from the store because `coins` may be stale; comparing with it avoids a message when
  // nothing was earned.
  const int before = StoredCoins();
  coins = EarnStoredCoins(amount);
  if (coins != before) Messenger::Post(Messages::COINS, coins);
}

void CoinsManager::AddCoinsForwheel(int coin) { Earn(coin); }
void CoinsManager::AddCoinsForDailyStreak() { Earn(dailyStreakReward); }
void CoinsManager::AddCoinsForWeeklyStreak() { Earn(weeklyStreakReward); }
void CoinsManager::AddCoinsForDailyStreak2() { Earn(sassss); }
void CoinsManager::AddCoinsForRewardedAd() { Earn(kRewardedAdCoins); }

bool CoinsManager::BuyProduct(int price) {
  if (price < 0) {
    engine::Report("coins").Error("refused a negative price ({})", price);
    return false;
  }
  coins = StoredCoins();
  if (coins < price) return false;
  coins -= price;
  engine::ObscuredPrefs::SetInt(kCoinsKey, coins);
  CustomEvents::SendEvent("Coins", "Spent", price);
  Messenger::Post(Messages::COINS, coins);
  return true;
}

// The balance is checked before the unlock, so a product is not unlocked when the payment would be
// refused.
bool CoinsManager::BuyIfPossible(std::string_view id) {
  auto row = FindCoinPrice(id);
  if (!row) return false;
  coins = StoredCoins();
  if (coins < row->price) return false;
  // Must live until the function returns, as the payment in the last line belongs to the same
  // commit.
  const engine::StoreCommit purchase;  // the unlock and the coins reach the files as one
  if (!UnlockForPurchase(*row)) return false;
  return BuyProduct(row->price);
}

// Rows with a flag need the scene's flag list, the others the EncryptedValuesManager instance; if
// the needed one is absent, nothing is bought. A false result stops the caller before any coins
// are taken.
bool CoinsManager::UnlockForPurchase(const CoinPrice& row) {
  ProductFlagList* flags = row.flag ? ProductFlagList::OfScene() : nullptr;
  EncryptedValuesManager* values = row.flag ? nullptr : EncryptedValuesManager::Instance();
  if (!flags && !values) return false;
  if (flags ? flags->Has(*row.flag) : EncryptedValuesManager::IsUnlocked(row.id)) {
    spdlog::info("coins: {} is owned already; {} coins not taken", row.id, row.price);
    return false;
  }
  if (flags) return flags->map(*row.flag);
  values->UnlockProduct(std::string(row.id));
  return true;
}

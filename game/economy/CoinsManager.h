#pragma once
// The coin wallet: the balance, the fixed rewards, spending, and buying a product at its coin
// price. The stored balance under "COINS" in the obscured store is the truth: the result
// screens add to it with no wallet in their scene, so every payment and every spend starts by
// reading it again. The balance never goes below 0 and stops at the largest int.
#include <string_view>

#include "game/common/CustomSingleton.h"

struct CoinPrice;

class CoinsManager : public CustomSingleton<CoinsManager> {
 public:
  static constexpr std::string_view kCoinsKey = "COINS";

  int dailyStreakReward = 50;
  int weeklyStreakReward = 200;
  int sassss = 10;  // the small video reward

  void Awake() override;

  int GetCoinsAvailable() const { return coins; }
  // The spin wheel's coin prizes; a negative amount is refused.
  void AddCoinsForwheel(int coin);
  void AddCoinsForDailyStreak();
  void AddCoinsForWeeklyStreak();
  void AddCoinsForDailyStreak2();
  void AddCoinsForRewardedAd();
  // The consent screen calls it once the player has answered; there is no reward.
  void AddCoinsForGDPR() {}
  int GetStreakDailyReward() const { return dailyStreakReward; }
  int GetStreakWeeklyReward() const { return weeklyStreakReward; }

  // Spends `price` if the stored balance covers it; false (nothing spent) otherwise or for a
  // negative price.
  bool BuyProduct(int price);
  // Buys the product of the coin price table: the unlock and the coins reach the data folder
  // as one commit, so no saved state has one without the other. False for an unknown id, a
  // balance below the price or a product already owned.
  bool BuyIfPossible(std::string_view id);

  // Adds to the stored balance (up to the largest int) and sends the "Coins" event, without
  // a wallet: for the result screens. Returns the new stored balance.
  static int EarnStoredCoins(int amount);
  // The stored balance; 0 when there is none.
  static int StoredCoins();
  // `coins` times `factor`, or their sum, kept within 0 and the largest int, so no amount
  // overflows on its way to the wallet.
  static int Times(int coins, int factor);
  static int Plus(int coins, int more);

 private:
  void Earn(int amount);
  static bool UnlockForPurchase(const CoinPrice& row);

  int coins = 0;  // the balance as last read or changed here
};

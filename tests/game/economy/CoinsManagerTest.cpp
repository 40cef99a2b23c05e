/*
 * Drives the wallet through purchases and rewards and compares what each leaves behind: the stored
 * COINS balance, the wallet's own balance, the COINS messages and the analytics events. Tests
 * often change the stored balance behind the wallet's back, because the stored value is the one
 * that must decide. Unlocks live in two places, the store's flag list and the encrypted values,
 * and the last tests check on disk that coins and unlock stay together when a purchase is
 * interrupted or a write fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "EconomyTest.h"
#include "engine/storage/AtomicFile.h"
#include "game/economy/CoinPriceTable.h"

namespace economy_test {
namespace {

using CoinsManagerTest = EconomyTest;

// An empty flag means the product has no place in the store's flag list; its unlock is then looked
// up by id in EncryptedValuesManager.
struct ExpectedPrice {
  std::string id;
  int price;
  std::optional<int> flag;
};

// The coin prices as the design gives them; Enemy_K7 and Enemy_C6 have entries of their own.
std::vector<ExpectedPrice> ExpectedPrices() {
  std::vector<ExpectedPrice> rows = {
      {"charlie", 300, {}}, {"tovis.hospital", 300, {}}, {"dog", 300, {}},
      {"endless", 100, {}}, {"trickortreat", 100, {}}, {"doubleenemy", 100, {}},
      {"forest", 300, 0}, {"snow", 500, 1}, {"v2", 300, 2}, {"Witch", 300, 3}, {"sceleton", 300, 4},
      {"Sorcerer", 300, 5}, {"Demon", 400, 6}, {"Rat", 400, 7}, {"Freak", 500, 8}, {"Tovi", 500, 9},
      {"GhostW", 300, 10}, {"Scarecrow", 300, 11}, {"Scorpion", 300, 12}, {"School", 500, 14},
      {"MonsterHospital", 500, 17}, {"MonsterCastle", 500, 18}, {"DesertedForest", 500, 19},
      {"OldVillage", 500, 20}, {"SkullsVillage", 500, 21}, {"TheNewHospital", 500, 22},
      {"MilitaryDistrict", 500, 23}, {"oldcity", 500, 26}, {"garge", 500, 27}, {"BusinessMan", 300, 28},
      {"Girl2", 300, 29}, {"Prisoner", 300, 30}, {"Rebel", 400, 31}, {"Soldier_Gas", 400, 32},
      {"Knight", 400, 33}, {"Warrior", 600, 34}, {"CatGirl", 400, 35}, {"Witchcraft", 750, 36},
      {"sandbox", 600, 37}, {"Detective", 300, 38}, {"Santa", 600, 39}, {"Lady", 500, 40},
      {"koarean", 300, 41}, {"Doctor", 500, 42}, {"Radar", 1000, 79}, {"BagRadar", 1000, 80},
      {"Enemy_K7", 300, 86}, {"Enemy_C6", 300, 87},
  };
  // The flag ranges follow one another: Character1 to Character10 take 45 to 54, and Map1 to Map10
  // take 55 to 64.
  for (int i = 1; i <= 10; ++i) rows.push_back({"Character" + std::to_string(i), 300, 44 + i});
  for (int i = 1; i <= 10; ++i) rows.push_back({"Map" + std::to_string(i), 500, 54 + i});
  const char* enemies[] = {"Enemy_K1", "Enemy_K2", "Enemy_C1", "Enemy_D1", "Enemy_K3", "Enemy_C2", "Enemy_K4",
                           "Enemy_C3", "Enemy_D2", "Enemy_K5", "Enemy_C4", "Enemy_K6", "Enemy_D3", "Enemy_C5"};
  // The position in the array decides the flag, from Enemy_K1 at 65 to Enemy_C5 at 78, so
  // reordering the names would change the expected flags. Radar and BagRadar hold 79 and 80, which
  // is why the later enemies start at 81.
  for (int i = 0; i < 14; ++i) rows.push_back({enemies[i], 300, 65 + i});
  const char* later[] = {"Enemy_K8", "Enemy_K9", "Enemy_D4", "Enemy_C7"};
  for (int i = 0; i < 4; ++i) rows.push_back({later[i], 300, 81 + i});
  return rows;
}

TEST_F(CoinsManagerTest, EveryPriceBuysAtExactlyItsPriceAndSetsItsOwnFlag) {
  const auto expected = ExpectedPrices();
  // The loop below looks up expected ids only, so an extra entry in the price table would go
  // unnoticed without this size check.
  ASSERT_EQ(CoinPrices().size(), expected.size());
  std::set<int> flags;
  UseMemoryStorage();
  for (const auto& row : expected) {
    SCOPED_TRACE(row.id);
    auto price = FindCoinPrice(row.id);
    ASSERT_TRUE(price.has_value());
    EXPECT_EQ(price->price, row.price);
    EXPECT_EQ(price->flag, row.flag);
    if (row.flag) {
      // insert reports false when the number is already in the set, which would mean that buying
      // one product also unlocks another.
      EXPECT_TRUE(flags.insert(*row.flag).second) << "flag " << *row.flag << " is shared";
    }

    // Wiping comes first, so that the managers made by Restart start on an empty store. Restart
    // also makes a new watcher, which lets the check below expect exactly one COINS message for
    // this row.
    WipeData();
    Restart();
    // One coin short must change nothing, and the exact price must leave zero: for "dog", 299 is
    // refused and 300 is enough.
    SetStoredCoins(row.price - 1);
    EXPECT_FALSE(Wallet().BuyIfPossible(row.id));
    EXPECT_EQ(StoredCoins(), row.price - 1);
    EXPECT_FALSE(row.flag ? Store().Has(*row.flag) : EncryptedValuesManager::IsUnlocked(row.id));

    SetStoredCoins(row.price);
    EXPECT_TRUE(Wallet().BuyIfPossible(row.id));
    EXPECT_EQ(StoredCoins(), 0);
    EXPECT_EQ(Wallet().GetCoinsAvailable(), 0);
    EXPECT_TRUE(row.flag ? FlagsOnDisk()[*row.flag] : EncryptedValuesManager::IsUnlocked(row.id))
        << "the unlock is kept";
    EXPECT_EQ(watcher_->coins, std::vector<int>{0});
    ASSERT_FALSE(CoinEvents().empty());
    EXPECT_EQ(CoinEvents().back(), (nlohmann::json{{"Spent", row.price}}));
  }
}

TEST_F(CoinsManagerTest, UnknownIdsBuyNothing) {
  LoadMenu();
  SetStoredCoins(5000);
  // These are near misses of real ids: wrong case, short forms, an empty id, and "tovis.noads",
  // which can be unlocked but has no coin price.
  for (const char* id : {"Dog", "", "hospital", "noads", "tovis.noads", "Forest", "maps bundle", "Enemy_k7"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(Wallet().BuyIfPossible(id));
  }
  EXPECT_EQ(StoredCoins(), 5000);
  EXPECT_TRUE(CoinEvents().empty());
  EXPECT_TRUE(watcher_->coins.empty());
  EXPECT_EQ(FlagsOnDisk(), std::vector<bool>(kProductFlagCount, false));
}

TEST_F(CoinsManagerTest, EveryRewardStartsFromTheStoredBalance) {
  struct Case {
    const char* what;
    std::function<void(CoinsManager&)> pay;
    int amount;
  };
  const std::vector<Case> cases = {
      {"daily streak", [](CoinsManager& w) { w.AddCoinsForDailyStreak(); }, 50},
      {"weekly streak", [](CoinsManager& w) { w.AddCoinsForWeeklyStreak(); }, 200},
      {"small video", [](CoinsManager& w) { w.AddCoinsForDailyStreak2(); }, 10},
      {"rewarded video", [](CoinsManager& w) { w.AddCoinsForRewardedAd(); }, 50},
      {"spin wheel", [](CoinsManager& w) { w.AddCoinsForwheel(35); }, 35},
  };
  LoadMenu();
  int expected = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A match won since: the win screen pays straight into the stored balance.
    expected = CoinsManager::EarnStoredCoins(7);
    // The wallet has not been told about the 7 coins just earned, so paying onto its remembered
    // balance would lose them. In the first row 0 + 7 + 50 gives 57; in the second 57 + 7 + 200
    // gives 264.
    c.pay(Wallet());
    expected += c.amount;
    EXPECT_EQ(StoredCoins(), expected);
    EXPECT_EQ(Wallet().GetCoinsAvailable(), expected);
    EXPECT_EQ(watcher_->coins.back(), expected);
    EXPECT_EQ(CoinEvents().back(), (nlohmann::json{{"Earned", c.amount}}));
  }
  EXPECT_EQ(Wallet().GetStreakDailyReward(), 50);
  EXPECT_EQ(Wallet().GetStreakWeeklyReward(), 200);
}

TEST_F(CoinsManagerTest, CoinEventsCarryTheCommonParametersOfEveryEvent) {
  LoadMenu();
  SetStoredCoins(100);
  Wallet().AddCoinsForDailyStreak();
  ASSERT_TRUE(Wallet().BuyProduct(30));
  std::vector<nlohmann::json> coins;
  // Taken from Analytics() because CoinEvents() strips the very parameters this test looks for.
  for (const auto& event : Analytics())
    if (event["name"] == "Coins") coins.push_back(event["params"]);
  ASSERT_EQ(coins.size(), 2u);
  for (const auto& params : coins)
    for (const char* common : {"Local time", "Time since the level load", "Version"})
      EXPECT_TRUE(params.contains(common)) << common << " in " << params.dump();
  EXPECT_EQ(coins[0]["Earned"], 50);
  EXPECT_EQ(coins[1]["Spent"], 30);
}

TEST_F(CoinsManagerTest, TheBalanceStopsAtTheLargestInt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // This leaves room for 20 of the 50 coins the rewarded video pays, so the balance stops at the
  // maximum and the event reports 20.
  SetStoredCoins(kMax - 20);
  LoadMenu();
  Wallet().AddCoinsForRewardedAd();
  EXPECT_EQ(StoredCoins(), kMax);
  EXPECT_EQ(CoinEvents().back(), (nlohmann::json{{"Earned", 20}})) << "only what was really added";
  Wallet().AddCoinsForWeeklyStreak();
  // A plain sum of two maximal ints would overflow, which is undefined behaviour in C++, so the
  // addition has to saturate.
  EXPECT_EQ(CoinsManager::EarnStoredCoins(kMax), kMax);
  EXPECT_EQ(StoredCoins(), kMax);
  EXPECT_EQ(CoinEvents().size(), 1u) << "nothing added, nothing reported";
  EXPECT_EQ(watcher_->coins, std::vector<int>{kMax});
}

TEST_F(CoinsManagerTest, NegativeAmountsNeverSpendAndSpendingNeverGoesBelowZero) {
  SetStoredCoins(250);
  LoadMenu();
  Wallet().AddCoinsForwheel(-100);
  EXPECT_EQ(CoinsManager::EarnStoredCoins(-100), 250);
  EXPECT_FALSE(Wallet().BuyProduct(-100));
  EXPECT_EQ(StoredCoins(), 250);
  // One logged error for each of the three negative amounts: they are refused, but not silently.
  EXPECT_EQ(log_.Errors().size(), 3u);

  // Spent elsewhere since the wallet last looked: the wallet still believes 250.
  SetStoredCoins(100);
  EXPECT_FALSE(Wallet().BuyProduct(300));
  EXPECT_FALSE(Wallet().BuyIfPossible("Witch"));
  EXPECT_EQ(StoredCoins(), 100);
  // After the refusals the wallet must report the stored 100 and no longer the 250 it remembered.
  EXPECT_EQ(Wallet().GetCoinsAvailable(), 100);
  EXPECT_TRUE(Wallet().BuyProduct(100));
  EXPECT_EQ(StoredCoins(), 0);
  // A single event: neither the negative amounts nor the refused purchases may be reported.
  EXPECT_TRUE(CoinEvents() == std::vector<nlohmann::json>{(nlohmann::json{{"Spent", 100}})});
}

TEST_F(CoinsManagerTest, AProductOwnedAlreadyIsNotPaidTwice) {
  SetStoredCoins(1000);
  LoadMenu();
  // "Witch" is kept in the flag list and "dog" in the encrypted values, so both kinds of ownership
  // are covered. Two purchases at 300 take 1000 down to 400, and the repeats take nothing.
  EXPECT_TRUE(Wallet().BuyIfPossible("Witch"));
  EXPECT_TRUE(Wallet().BuyIfPossible("dog"));
  EXPECT_FALSE(Wallet().BuyIfPossible("Witch"));
  EXPECT_FALSE(Wallet().BuyIfPossible("dog"));
  EXPECT_EQ(StoredCoins(), 400);
}

TEST_F(CoinsManagerTest, NoSavedStateEverHasTheCoinsTakenWithoutTheUnlock) {
  // Each COINS message follows the spend: what is on disk at that moment is what a crash right
  // after the spend would leave. Once the purchase is done, the disk has both.
  class CrashProbe : public engine::Component {
   public:
    void Awake() override { Messenger::AddObserver<&CrashProbe::OnCoins>(Messages::COINS, this); }
    void OnCoins(int) { seen.push_back(probe()); }
    // Must be set before the first COINS message, since calling an empty std::function throws.
    std::function<bool()> probe;
    std::vector<bool> seen;
  };
  SetStoredCoins(600);
  LoadMenu();
  auto& probe = engine::GameObject::Create("Probe").AddComponent<CrashProbe>();
  probe.probe = [this] {
    auto disk = OnDisk();
    // Either the coins are still there or the unlock is already written. The one state that fails
    // is coins gone with no unlock.
    return disk.GetInt("COINS") == 600 || disk.GetInt("ENEMY_CHARLIE") == 1;
  };
  ASSERT_TRUE(Wallet().BuyIfPossible("charlie"));
  EXPECT_EQ(OnDisk().GetInt("COINS"), 300);
  EXPECT_EQ(OnDisk().GetInt("ENEMY_CHARLIE"), 1);
  // The first purchase left 300, so that is now the untouched balance, and flag 3 belongs to
  // "Witch".
  probe.probe = [this] { return OnDisk().GetInt("COINS") == 300 || FlagsOnDisk()[3]; };
  ASSERT_TRUE(Wallet().BuyIfPossible("Witch"));
  EXPECT_EQ(OnDisk().GetInt("COINS"), 0);
  EXPECT_TRUE(FlagsOnDisk()[3]);
  // Two entries prove that the probe ran once for each purchase; had it never been called, the
  // checks inside it would have meant nothing.
  EXPECT_EQ(probe.seen, (std::vector<bool>{true, true}));
}

TEST_F(CoinsManagerTest, APurchaseWhoseFlagCannotBeWrittenIsKeptWholeForTheNextStart) {
  SetStoredCoins(500);
  LoadMenu();
  // The save's temporary cannot be made, so the flag list cannot be written: the coins' file
  // is, and the purchase's journal stays, so the next start finishes it.
  const auto blocked = engine::TemporaryPathOf(folder_ / "savedGame99.gd");
  // A folder with something inside it occupies the temporary's path, so it can be neither opened
  // as a file nor removed by a plain delete.
  std::filesystem::create_directories(blocked / "blocked");
  EXPECT_TRUE(Wallet().BuyIfPossible("Witch"));
  EXPECT_EQ(StoredCoins(), 200);
  EXPECT_TRUE(Store().Has(3));
  EXPECT_TRUE(std::filesystem::exists(folder_ / engine::StoreCommit::kJournalFile));

  // The path must be free before Restart, because Restart runs the recovery that finishes the
  // purchase.
  std::filesystem::remove_all(blocked);
  Restart();
  EXPECT_TRUE(Store().Has(3));
  // Still 200: finishing the purchase from the journal must not take the 300 coins a second time.
  EXPECT_EQ(StoredCoins(), 200);
  EXPECT_FALSE(std::filesystem::exists(folder_ / engine::StoreCommit::kJournalFile));
}

}  // namespace
}  // namespace economy_test

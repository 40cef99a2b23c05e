#pragma once
// A menu over a real data folder: the obscured store and the save files live in a fresh
// temporary folder, so a test can restart the game on the same files, damage them, or read
// them behind the game's back. Watches the bus for COINS and PRODUCT_UNLOCKED and reads back
// the analytics the game sent.
#include <gtest/gtest.h>

#include <memory>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/ObscuredStore.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/StoreCommit.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/EncryptedValuesManager.h"
#include "game/economy/StoreManager.h"
#include "tests/game/common/CommonTest.h"
#include "tests/support/EventLogFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace economy_test {

// Records what the bus carried.
class BusWatcher : public engine::Component {
 public:
  void Awake() override {
    Messenger::AddObserver<&BusWatcher::OnCoins>(Messages::COINS, this);
    Messenger::AddObserver<&BusWatcher::OnProductUnlocked>(Messages::PRODUCT_UNLOCKED, this);
  }
  void OnCoins(int balance) { coins.push_back(balance); }
  void OnProductUnlocked(const std::string& id) { products.push_back(id); }

  std::vector<int> coins;
  std::vector<std::string> products;
};

class EconomyTest : public common_test::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    engine::SaveFiles::Bind(folder_.Path());
    OpenStores();
    engine::SceneManager::RegisterCodeScene("Menu", [](engine::Scene&) {});
  }
  void TearDown() override {
    engine::ObscuredPrefs::Bind(nullptr);
    engine::SaveFiles::Bind(std::nullopt);
    CommonTest::TearDown();
  }

  // Stores in memory, for tests about rules rather than files: no disk flushes.
  void UseMemoryStorage() {
    inMemory_ = true;
    WipeData();
  }

  // The menu's managers, in the order the menu scene holds them.
  void LoadMenu() {
    ASSERT_TRUE(Rt().Scenes().LoadNow("Menu"));
    watcher_ = &engine::GameObject::Create("Watcher").AddComponent<BusWatcher>();
    engine::GameObject::Create("EncryptedValuesManager").AddComponent<EncryptedValuesManager>();
    engine::GameObject::Create("CoinsManager").AddComponent<CoinsManager>();
    engine::GameObject::Create("StoreManager").AddComponent<StoreManager>();
  }

  // A new run of the game on the same data folder: everything in memory is gone.
  void Restart() {
    ResetGameState();
    Messenger::Cleanup();
    if (!inMemory_) {
      engine::RecoverCommit(folder_.Path());  // as the start-up does, before any store opens
      engine::SaveFiles::Bind(folder_.Path());
      OpenStores();
    }
    LoadMenu();
  }

  // As if the game had never run in this folder.
  void WipeData() {
    engine::ObscuredPrefs::Bind(nullptr);
    obscured_.reset();
    if (inMemory_) {
      engine::SaveFiles::Bind(std::nullopt);
      OpenStores();
      return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) std::filesystem::remove_all(entry);
  }

  static CoinsManager& Wallet() { return *CoinsManager::Instance(); }
  static StoreManager& Store() { return *StoreManager::Instance(); }
  static void SetStoredCoins(int coins) { engine::ObscuredPrefs::SetInt("COINS", coins); }
  static int StoredCoins() { return engine::ObscuredPrefs::GetInt("COINS", -1); }

  // The obscured store as a crash would leave it: read afresh from the disk.
  engine::ObscuredStore OnDisk() const { return engine::ObscuredStore::Open(folder_.Path()); }
  std::vector<bool> FlagsOnDisk() const {
    return engine::SaveFiles::Load<bool>(StoreManager::kSaveFile, std::vector<bool>(kProductFlagCount, false));
  }

  // Every analytics event so far, as {"name", "params"}, from the event log.
  std::vector<nlohmann::json> Analytics() const {
    std::vector<nlohmann::json> events;
    for (const auto& event : events_.Lines("analytics"))
      events.push_back({{"name", event["name"]}, {"params", event["params"]}});
    return events;
  }
  // The "Coins" events' own pairs, without the common parameters that every event carries.
  std::vector<nlohmann::json> CoinEvents() const {
    std::vector<nlohmann::json> params;
    for (const auto& event : Analytics())
      if (event["name"] == "Coins") {
        nlohmann::json own = event["params"];
        for (const char* common :
             {"Local time", "Time since the level load", "Version", "Collected bags", "Collected tovis"})
          own.erase(common);
        params.push_back(std::move(own));
      }
    return params;
  }

  engine::testing::LogCapture log_;
  engine::testing::TempFolder folder_;
  engine::testing::EventLogFile events_;
  std::optional<engine::ObscuredStore> obscured_;
  BusWatcher* watcher_ = nullptr;

 private:
  bool inMemory_ = false;

  void OpenStores() {
    obscured_.emplace(inMemory_ ? engine::ObscuredStore::InMemory() : engine::ObscuredStore::Open(folder_.Path()));
    engine::ObscuredPrefs::Bind(&*obscured_);
  }
};

}  // namespace economy_test

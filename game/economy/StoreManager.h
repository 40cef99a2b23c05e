#pragma once
// The store window of the menu and the owner of the product flag list: one bool per product,
// saved to "/savedGame99.gd", which the coin prices, the gems store and the level, monster and
// character choices read and write.
//
// The list is loaded when the manager is created and never written before that. Every change
// is saved at once and then the flag rules run: the bundles set their products, some entries
// unlock enciphered products or mirror into plain preference keys. Rules write only what
// changes, so nothing is written frame after frame. The rows of the window are worked out from
// the flags whenever they are asked for.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/common/CustomSingleton.h"
#include "game/economy/ProductFlags.h"
#include "game/economy/StoreRow.h"

class StoreManager : public CustomSingleton<StoreManager>, public ProductFlagList {
 public:
  static constexpr std::string_view kSaveFile = "/savedGame99.gd";

  // The list as set up in the scene; replaced by the saved one when there is a file.
  std::vector<bool> buy = std::vector<bool>(kProductFlagCount, false);
  // The plain preference keys "Radar" and "ALLWIN", read at start.
  int radar = 0;
  int ALLWIN = 0;
  // The store canvas (shown while the store is open) and its scroll view's starting page.
  engine::Ref<engine::GameObject> storeCanvas;
  int startingPage = 0;
  engine::Ref<engine::Button> closeButton;  // the window's own way out
  // The entries of the flag list that count towards the collection tasks.
  std::vector<int> monsterFlags;
  std::vector<int> mapFlags;
  std::vector<int> characterFlags;
  // More owned than this completes a collection task.
  static constexpr int kCollectionTask = 9;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OpenStore();
  void OpenStore(int page);
  // Each opens the store on the product's page only when its flag is known to be false.
  void OpenStoreDog();
  void OpenStoreCharlie();
  void OpenStoreHospital();
  void OpenStoreEndless();
  void OpenStoreTrickOrTreat();
  void OpenStoreDoubleEnemy();
  void CloseStore();
  bool IsOpen() const;

  // The coin buy button of a row: buys at the coin price and, on success, posts
  // PRODUCT_UNLOCKED with the id ("hospital" is "tovis.hospital").
  void BuyWithCoins(const std::string& id);
  // Observer of PRODUCT_UNLOCKED: unlocks the enciphered product of the id ("hospital" and
  // "noads" are short for "tovis.hospital" and "tovis.noads").
  void SetProductAsPurchased(const std::string& id);
  // Makes every unlock of this run last and runs the flag rules again.
  void UpdatePurchases();

  // Each sets one entry and saves the list at once (see ProductFlagList::map).
  bool map(int t) override;
  bool forest() { return map(kFlagForest); }
  bool snow() { return map(kFlagSnow); }
  bool hv2() { return map(kFlagHospitalV2); }
  bool enemywitch() { return map(3); }
  bool enemyscelton() { return map(4); }
  bool enemyscor() { return map(5); }
  bool demon() { return map(6); }
  bool rat() { return map(7); }
  bool freak() { return map(8); }
  bool tovi() { return map(9); }
  bool ghost() { return map(10); }
  bool s1() { return map(11); }
  bool s2() { return map(12); }
  bool school() { return map(kFlagSchool); }
  bool noads() { return map(kFlagNoAds); }

  void Load();
  bool Save();
  bool Has(int flag) override;

  // The row of the window that shows `product` (see StoreRowTable.h).
  std::optional<StoreRow> RowOf(std::string_view product);

  // No Ads is owned, through the store's entry or the enciphered flag: advertising stays off.
  static bool AdsAreOff();

  // The owned entries among `flags`.
  int CountOwned(const std::vector<int>& flags);

 private:
  void EnsureLoaded();
  void ApplyFlagRules();
  bool SetFlags(std::initializer_list<int> flags);
  // The collection tasks: "Task9" monsters, "Task10" maps, "Task11" characters.
  engine::Routine CountCollections();

  bool loaded_ = false;
};

#pragma once
// Entries of the product flag list (StoreManager::buy) that code names. Most entries belong to
// one product of the coin price table; these have rules of their own in the store.

inline constexpr int kProductFlagCount = 88;

inline constexpr int kFlagForest = 0;
inline constexpr int kFlagSnow = 1;
inline constexpr int kFlagHospitalV2 = 2;
inline constexpr int kFlagEverythingBundle = 13;
inline constexpr int kFlagSchool = 14;
inline constexpr int kFlagDogRow = 15;
inline constexpr int kFlagNoAds = 16;
inline constexpr int kFlagMapsBundle = 24;
inline constexpr int kFlagMonstersBundle = 25;
inline constexpr int kFlagRadar = 79;
inline constexpr int kFlagBagRadar = 80;
// Enemy_K7 and Enemy_C6 once shared the radars' entries; they have their own at the end.
inline constexpr int kFlagEnemyK7 = 86;
inline constexpr int kFlagEnemyC6 = 87;

// The product flag list as a purchase reaches it. The store window (StoreManager) holds the
// list; the wallet sits below the store and buys through this, never seeing the window.
class ProductFlagList {
 public:
  // The list of the scene's store, made when the scene has none; null where no store can be
  // made (see CustomSingleton). StoreManager.cpp defines it.
  static ProductFlagList* OfScene();

  virtual bool Has(int flag) = 0;
  // Sets one entry and saves the list at once. False (and the entry left as it was) when the
  // index is out of range or the list could not be saved.
  virtual bool map(int t) = 0;

 protected:
  ~ProductFlagList() = default;
};

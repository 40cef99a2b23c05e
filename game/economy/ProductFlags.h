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

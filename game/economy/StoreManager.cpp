/*
 * Keeps the list of owned products in memory and on disk, and carries its entries over to the
 * unlocks that the rest of the game reads. Has, map and Save load the list first if needed, so
 * they work even before Awake. A coin purchase goes through the wallet and then posts an unlock
 * message, while map sets one entry, saves it and runs ApplyFlagRules. Loading and UpdatePurchases
 * run the same rules again, so each rule must bear repeating.
 */
#include "game/economy/StoreManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Report.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/StoreCommit.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/common/Utils.h"
#include "game/economy/CoinPriceTable.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/EncryptedValuesManager.h"
#include "game/economy/StoreRowTable.h"

namespace {

// The manager matches ids exactly, so the short forms have to be written out before they reach it.
std::string Normalized(const std::string& id) {
  if (id == "hospital") return "tovis.hospital";
  if (id == "noads") return "tovis.noads";
  return id;
}

}  // namespace

// The conversion to the base class needs StoreManager's full definition, which is why this is
// defined here; a null instance stays null.
ProductFlagList* ProductFlagList::OfScene() { return StoreManager::Instance(); }

void StoreManager::Awake() {
  EnsureLoaded();
  engine::ListenToClicks(closeButton, engine::Delegate<void()>::Bind<&StoreManager::CloseStore>(this));
}

void StoreManager::OnEnable() {
  Messenger::AddObserver<&StoreManager::SetProductAsPurchased>(Messages::PRODUCT_UNLOCKED, this);
}

void StoreManager::OnDisable() {
  Messenger::RemoveObserver<&StoreManager::SetProductAsPurchased>(Messages::PRODUCT_UNLOCKED, this);
}

void StoreManager::Start() {
  GameSession::menuReturnFlag = true;
  if (engine::PlayerPrefs::HasKey("ALLWIN")) ALLWIN = engine::PlayerPrefs::GetInt("ALLWIN");
  if (engine::PlayerPrefs::HasKey("Radar")) radar = engine::PlayerPrefs::GetInt("Radar");
  UpdatePurchases();
  StartRoutine(CountCollections());
}

// An index outside the list counts as not owned, and one listed twice counts twice.
int StoreManager::CountOwned(const std::vector<int>& flags) {
  return static_cast<int>(std::ranges::count_if(flags, [this](int flag) { return Has(flag); }));
}

// Counts are taken before the wait and the tasks written after it. The dog and Charlie each add
// one to the monsters when their flag is true, and the hospital one to the maps; an empty flag
// adds nothing. Nine owned monster entries plus the dog make 10, which passes the limit of 9.
engine::Routine StoreManager::CountCollections() {
  // The dog, Charlie and the hospital still waiting to be unlocked count as owned.
  const int monsters = CountOwned(monsterFlags) + (GameSession::dogUnlocked.value_or(false) ? 1 : 0) +
                       (GameSession::charlieUnlocked.value_or(false) ? 1 : 0);
  const int maps = CountOwned(mapFlags) + (GameSession::hospitalUnlocked.value_or(false) ? 1 : 0);
  const int characters = CountOwned(characterFlags);
  co_await Bibloteka::Utils::GetDelay(0.3f);
  const std::pair<int, const char*> tasks[] = {{monsters, "Task9"}, {maps, "Task10"}, {characters, "Task11"}};
  for (const auto& [owned, task] : tasks)
    if (owned > kCollectionTask && engine::PlayerPrefs::GetInt(task, 0) != 1) engine::PlayerPrefs::SetInt(task, 1);
}

void StoreManager::OpenStore() {
  UpdatePurchases();
  if (storeCanvas) storeCanvas->SetActive(true);
}

void StoreManager::OpenStore(int page) {
  // Set before the canvas is shown, so the page is in place when the window becomes active.
  startingPage = page;
  OpenStore();
}

void StoreManager::OpenStoreDog() {
  if (GameSession::dogUnlocked == false) OpenStore(0);
}
void StoreManager::OpenStoreCharlie() {
  if (GameSession::charlieUnlocked == false) OpenStore(1);
}
void StoreManager::OpenStoreHospital() {
  if (GameSession::hospitalUnlocked == false) OpenStore(2);
}
void StoreManager::OpenStoreEndless() {
  if (GameSession::endlessUnlocked == false) OpenStore(3);
}
void StoreManager::OpenStoreTrickOrTreat() {
  if (GameSession::trickOrTreatUnlocked == false) OpenStore(4);
}
void StoreManager::OpenStoreDoubleEnemy() {
  if (GameSession::doubleEnemyUnlocked == false) OpenStore(5);
}

void StoreManager::CloseStore() {
  if (storeCanvas) storeCanvas->SetActive(false);
  // Without this reset, a later OpenStore without a page would start on the last one asked for.
  startingPage = 0;
}

bool StoreManager::IsOpen() const { return storeCanvas && storeCanvas->ActiveSelf(); }

void StoreManager::BuyWithCoins(const std::string& id) {
  const std::string product = id == "hospital" ? "tovis.hospital" : id;
  CoinsManager* wallet = CoinsManager::Instance();
  // The coins, the flag and what the unlock message stores land as one.
  const engine::StoreCommit purchase;
  if (wallet && wallet->BuyIfPossible(product)) Messenger::Post(Messages::PRODUCT_UNLOCKED, product);
}

// EncryptedValuesManager also observes this message, but ignores the short ids. A full id is
// handled by both, which does no harm because the second unlock writes the same values.
void StoreManager::SetProductAsPurchased(const std::string& id) {
  if (EncryptedValuesManager* values = EncryptedValuesManager::Instance()) values->UnlockProduct(Normalized(id));
}

void StoreManager::UpdatePurchases() {
  // Declared first, so it outlives the writes of both the session unlocks and the flag rules.
  const engine::StoreCommit unlocks;
  EnsureLoaded();
  if (EncryptedValuesManager* values = EncryptedValuesManager::Instance()) values->StoreSessionUnlocks();
  ApplyFlagRules();
}

bool StoreManager::map(int t) {
  EnsureLoaded();
  if (t < 0 || t >= static_cast<int>(buy.size())) {
    engine::Report("store").Error("there is no product flag {}", t);
    return false;
  }
  // An entry already owned counts as success, without another save or run of the rules.
  if (buy[t]) return true;
  buy[t] = true;
  if (!Save()) {
    // Taken back so that the list in memory does not show a product that the file lacks.
    buy[t] = false;
    return false;
  }
  ApplyFlagRules();
  return true;
}

void StoreManager::Load() {
  buy = engine::SaveFiles::Load<bool>(kSaveFile, buy);
  // A list set up shorter in the scene still has every entry the game names.
  if (buy.size() < kProductFlagCount) buy.resize(kProductFlagCount, false);
  // This must come before the rules: they may call Save, which calls EnsureLoaded, and with the
  // mark still unset that would start Load again.
  loaded_ = true;
  ApplyFlagRules();
}

bool StoreManager::Save() {
  // Loading first keeps the list set up in the scene from being written over a saved one.
  EnsureLoaded();
  if (!engine::SaveFiles::Save(kSaveFile, buy)) return false;
  spdlog::debug("Savedlist");
  return true;
}

bool StoreManager::Has(int flag) {
  EnsureLoaded();
  return flag >= 0 && flag < static_cast<int>(buy.size()) && buy[flag];
}

void StoreManager::EnsureLoaded() {
  if (!loaded_) Load();
}

// Sets every entry given and tells whether one of them was new, which lets the caller skip a
// needless save.
bool StoreManager::SetFlags(std::initializer_list<int> flags) {
  bool changed = false;
  for (int flag : flags) {
    changed = changed || !buy[flag];
    buy[flag] = true;
  }
  return changed;
}

// Indexes the list without checks and relies on Load having grown it to kProductFlagCount entries.
// The rules only ever grant: a false entry clears nothing.
void StoreManager::ApplyFlagRules() {
  bool grew = false;
  if (buy[kFlagMonstersBundle]) grew = SetFlags({3, 4, 5, 6, 7, 8, 9, kFlagDogRow}) || grew;
  // SetFlags stands left of the || so that it runs even when the monsters bundle has already set
  // grew; the other way round, the maps would be skipped.
  if (buy[kFlagMapsBundle])
    grew = SetFlags({kFlagForest, kFlagSnow, kFlagHospitalV2, kFlagSchool, 17, 18, 19, 20, 21, 22, 23}) || grew;
  // Saved at once, so that no reader of the file misses what a bundle brought.
  if (grew) Save();

  if (buy[kFlagForest]) GameSession::fffffffff = true;
  if (buy[kFlagSnow]) GameSession::snow = true;
  if (buy[kFlagHospitalV2]) GameSession::hostpitalv2 = true;
  if (buy[kFlagNoAds]) engine::PlayerPrefs::SetInt("IsAd", 2);
  if (buy[kFlagRadar]) engine::PlayerPrefs::SetInt("Radar", 1);
  if (buy[kFlagBagRadar]) engine::PlayerPrefs::SetInt("ALLWIN", 1);

  EncryptedValuesManager* values = EncryptedValuesManager::Instance();
  // The rules above need only the list, so they take effect even without the manager.
  if (!values) return;
  // Charlie is not in the list of entries that the bundle sets, so he is unlocked by himself.
  if (buy[kFlagMonstersBundle]) values->DoSomthingNewg2();
  if (buy[kFlagEverythingBundle]) {
    // Default arguments do not apply through member pointers, so the call has to pass the unused
    // text itself.
    for (auto unlock : {&EncryptedValuesManager::DoSomthingNewg1, &EncryptedValuesManager::DoSomthingNewg2,
                        &EncryptedValuesManager::DoSomthingNewg3, &EncryptedValuesManager::DoSomthingNewg4,
                        &EncryptedValuesManager::DoSomthingNewg5, &EncryptedValuesManager::DoSomthingNewg6,
                        &EncryptedValuesManager::DoSomthingNewg7})
      (values->*unlock)({});
  }
  // Every entry from 17 on, and the dog's own row, brings the dog along.
  if (buy[kFlagDogRow] || std::any_of(buy.begin() + 17, buy.end(), [](bool b) { return b; })) values->DoSomthingNewg1();
  // The end is exclusive, so entries 0 to 14 count and the dog's row does not; owning entry 3
  // alone is enough to unlock the forest.
  if (std::any_of(buy.begin(), buy.begin() + kFlagDogRow, [](bool b) { return b; })) values->forest();
  if (buy[kFlagNoAds]) values->DoSomthingNewg7();
}

std::optional<StoreRow> StoreManager::RowOf(std::string_view product) {
  for (const StoreRowDef& def : StoreRowDefs()) {
    if (def.product != product) continue;
    StoreRow row;
    row.product = std::string(def.product);
    // A row can have a list entry, a session flag or both, and either one being true unlocks it.
    row.unlocked = (def.flag && Has(*def.flag)) || (def.sessionFlag && def.sessionFlag->value_or(false));
    if (auto price = FindCoinPrice(def.product)) row.price = price->price;
    return row;
  }
  return std::nullopt;
}

bool StoreManager::AdsAreOff() {
  // HasInstance comes first because Instance may create a store where the scene has none, and a
  // question about ads should not do that.
  return EncryptedValuesManager::IsUnlocked("tovis.noads") || (HasInstance() && Instance()->Has(kFlagNoAds));
}

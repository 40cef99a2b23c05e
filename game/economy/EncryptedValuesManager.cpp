/*
 * A table ties each product id to its stored key and to a nullable flag in GameSession, and the
 * lookups, setters and messages for those products go through it. Awake fills the flags that are
 * still empty; an unlock sets the flag and writes 1 under the key, so the running game and the
 * next run agree. IsUnlocked asks both places, so it can answer before the flags are filled.
 */
#include "game/economy/EncryptedValuesManager.h"

#include <array>
#include <optional>

#include "engine/storage/ObscuredPrefs.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"

namespace {

// The flag member points at the GameSession field itself, so writing through a row changes what
// the rest of the game reads.
struct UnlockFlag {
  std::string_view id;
  std::string_view key;
  std::optional<bool>* flag = nullptr;
};

// In the order they are read.
const std::array<UnlockFlag, 7> kUnlockFlags = {{
    {"charlie", "ENEMY_CHARLIE", &GameSession::charlieUnlocked},
    {"tovis.hospital", "HOSPITAL_LEVEL", &GameSession::hospitalUnlocked},
    {"tovis.noads", "NOADS", &GameSession::noAdsBought},
    {"endless", "MODE_ENDLESS", &GameSession::endlessUnlocked},
    {"doubleenemy", "MODE_DOUBLE_ENEMY", &GameSession::doubleEnemyUnlocked},
    {"trickortreat", "MODE_TRICK_OR_TREAT", &GameSession::trickOrTreatUnlocked},
    {"dog", "DOG", &GameSession::dogUnlocked},
}};

const UnlockFlag* Find(std::string_view id) {
  for (const UnlockFlag& row : kUnlockFlags)
    if (row.id == id) return &row;
  return nullptr;
}

// The id must be in the table, because the row is used without a check; UnlockProduct therefore
// looks up ids that come from messages first.
void Unlock(std::string_view id) {
  const UnlockFlag* row = Find(id);
  *row->flag = true;
  engine::ObscuredPrefs::SetInt(row->key, 1);
}

}  // namespace

void EncryptedValuesManager::Awake() {
  if (GameSession::nextVideoDate.empty()) GameSession::nextVideoDate = engine::ObscuredPrefs::GetString("NEXT_VIDEO");
  // A flag set earlier in this run keeps its value. An empty one becomes true only for a stored 1,
  // and from then on counts as known.
  for (const UnlockFlag& row : kUnlockFlags)
    if (!row.flag->has_value()) *row.flag = engine::ObscuredPrefs::GetInt(row.key) == 1;
  // With nothing stored, the default 1 makes this a first run.
  GameSession::firstRun = engine::ObscuredPrefs::GetInt("PLAYING_FIRST_TIME", 1) == 1;
}

void EncryptedValuesManager::OnEnable() {
  Messenger::AddObserver<&EncryptedValuesManager::UnlockProduct>(Messages::PRODUCT_UNLOCKED, this);
}

void EncryptedValuesManager::OnDisable() {
  Messenger::RemoveObserver<&EncryptedValuesManager::UnlockProduct>(Messages::PRODUCT_UNLOCKED, this);
}

void EncryptedValuesManager::UnlockProduct(const std::string& id) {
  if (Find(id)) Unlock(id);
}

void EncryptedValuesManager::DoSomthingNewg1(const std::string&) { Unlock("dog"); }
void EncryptedValuesManager::DoSomthingNewg2(const std::string&) { Unlock("charlie"); }
void EncryptedValuesManager::DoSomthingNewg3(const std::string&) { Unlock("tovis.hospital"); }
void EncryptedValuesManager::DoSomthingNewg4(const std::string&) { Unlock("endless"); }
void EncryptedValuesManager::DoSomthingNewg5(const std::string&) { Unlock("trickortreat"); }
void EncryptedValuesManager::DoSomthingNewg6(const std::string&) { Unlock("doubleenemy"); }
void EncryptedValuesManager::DoSomthingNewg7(const std::string&) { Unlock("tovis.noads"); }

void EncryptedValuesManager::forest(const std::string&) {
  GameSession::fffffffff = true;
  engine::ObscuredPrefs::SetInt("Forest", 1);
}

void EncryptedValuesManager::SetNextVideoDate(const std::string& date) {
  engine::ObscuredPrefs::SetString("NEXT_VIDEO", date);
}

// Empty and false flags are skipped, so a stored unlock is never overwritten with 0.
void EncryptedValuesManager::StoreSessionUnlocks() {
  for (const UnlockFlag& row : kUnlockFlags)
    if (row.flag->value_or(false)) Unlock(row.id);
}

bool EncryptedValuesManager::IsUnlocked(std::string_view id) {
  const UnlockFlag* row = Find(id);
  // An unknown id gives false; a stored 1 is enough even while the flag is still empty.
  return row && (row->flag->value_or(false) || engine::ObscuredPrefs::GetInt(row->key) == 1);
}

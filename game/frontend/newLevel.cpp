/*
 * Drives the single-map view by polling: each Update applies the pause state, picture and padlock,
 * tests the lock of the map named in nameee, writes an unlocked one to the session and tells
 * ChooseLevelManager which map is meant. Mapid carries the result from frame to frame, with 0 for
 * nothing found unlocked.
 */
#include "game/frontend/newLevel.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/common/GameSession.h"
#include "game/common/Utils.h"
#include "game/frontend/ChooseLevelManager.h"
#include "game/frontend/LevelChoiceKeys.h"
#include "game/frontend/LevelScrollViewCell.h"
#include "game/localization/ScriptLocalization.h"

namespace {

// The map numbers of the lock test; the unlock rules are the level choice's.
constexpr std::array<std::pair<std::string_view, int>, 15> kMapNumbers{{
    {"MANSION", 1}, {"HOSPITALv2", 2}, {"FOREST", 3}, {"Factory", 4}, {"Schoolv2", 5},
    {"HOSPITAL", 6}, {"garge", 7}, {"MonsterHospital", 8}, {"DesertedForest", 9}, {"MonsterCastle", 10},
    {"OldVillage", 11}, {"oldcity", 12}, {"MilitaryDistrict", 13}, {"TheNewHospital", 14}, {"SkullsVillage", 15},
}};
constexpr int kFirstNumberedMap = 16;  // "Map1" to "Map10"

// Tries the named maps, then the numbered ones: "Map3" gives 16 + 3 - 1 = 18. An unknown key gives
// 0, which callers treat like a locked map.
int NumberOfKey(std::string_view key) {
  for (const auto& [name, number] : kMapNumbers)
    if (name == key) return number;
  for (int map = 1; map <= 10; ++map)
    if (key == "Map" + std::to_string(map)) return kFirstNumberedMap + map - 1;
  return 0;
}

}  // namespace

void newLevel::Awake() {
  engine::ListenToClicks(playButton, engine::Delegate<void()>::Bind<&newLevel::Play>(this));
}

void newLevel::Start() {
  if (engine::PlayerPrefs::HasKey("allDonePrize")) allDonePrize = engine::PlayerPrefs::GetInt("allDonePrize");
  StartRoutine(ShowPrize());
}

engine::Routine newLevel::ShowPrize() {
  co_await Bibloteka::Utils::GetDelay(0.1f);
  // Read after the delay, so a value set in the meantime still counts.
  if (allDonePrize != 1) co_return;
  for (const auto& prize : Prizeeee)
    if (engine::GameObject* object = prize.Get()) object->SetActive(true);
}

// Without a manager every map counts as locked.
int newLevel::MapNumberOf(const std::string& key) const {
  const ChooseLevelManager* manager = ChooseLevelManager::Instance();
  return manager && manager->IsLevelUnlocked(key) ? NumberOfKey(key) : 0;
}

void newLevel::Update() {
  // Written every frame, so while pauseeee is 0 or 1 a time scale set elsewhere lasts only until
  // the next Update.
  if (pauseeee == 0) engine::Time::SetTimeScale(0.f);
  if (pauseeee == 1) engine::Time::SetTimeScale(1.f);
  // noid 1 takes mapss[0]; a number outside the list leaves the picture as it was.
  if (engine::Image* picture = map.Get(); picture && noid >= 1 && noid <= static_cast<int>(mapss.size()))
    picture->SetSprite(mapss[static_cast<size_t>(noid - 1)]);
  // Uses the Mapid of the frame before, so the padlock goes one frame after the map is found
  // unlocked.
  if (engine::GameObject* padlock = locked.Get()) padlock->SetActive(Mapid == 0);
  // Only rises while a map is chosen: a locked one leaves it as it was.
  if (const int number = MapNumberOf(nameee); number != 0) Mapid = number;
  if (Mapid != 0 && !nameee.empty()) SetLevel();
  if (ChooseLevelManager* manager = ChooseLevelManager::Instance()) {
    // Handed over before IsPlayAvailable is asked, so an answer that depends on it is about this
    // frame's map.
    manager->onePictureMap = Mapid != 0 ? nameee : std::string();
    if (engine::Button* button = playButton.Get()) button->SetInteractable(manager->IsPlayAvailable());
  }
  if (engine::Text* label = mapName.Get(); label && !nameee.empty())
    label->SetText(ScriptLocalization::Get(LevelScrollViewCell::NameTerm(nameee)));
}

// Sets both session fields from one choice so that they name the same level; a key without a
// choice leaves both alone.
void newLevel::SetLevel() {
  if (const LevelChoice* choice = FindLevelChoice(nameee)) {
    GameSession::level = choice->level;
    GameSession::level2 = static_cast<Level2>(choice->level);
  }
}

// With both cleared, the next Update writes no level to the session and gives the manager an empty
// name.
void newLevel::nullme() {
  nameee.clear();
  Mapid = 0;
}

void newLevel::Play() {
  // Asked again at the press, because the button's state dates from the last Update.
  if (ChooseLevelManager* manager = ChooseLevelManager::Instance(); manager && manager->IsPlayAvailable()) manager->Play();
}

/*
 * Turns the selected cells of the choice lists into GameSession values and keeps the Play button
 * in step with them. The map, monster and mode setters remember the selected key first and write
 * the session only if the key's unlock test passes against the store's product flags, so the
 * remembered keys and the session can differ while something locked is selected. RecomputePlay
 * then tests the remembered keys and lights or greys the button. Update repeats that test each
 * frame, so a change in the store's flags reaches the button without a call from the store.
 */
#include "game/frontend/ChooseLevelManager.h"

#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/SceneManager.h"
#include "game/common/GameSession.h"
#include "game/economy/StoreManager.h"
#include "game/frontend/LevelChoiceKeys.h"
#include "game/frontend/MyScenes.h"
#include "game/localization/ScriptLocalization.h"

namespace {

// Indexed by the page of the difficulty scroll view, so the order here has to follow the pages:
// page 2, where the menu starts, gives Normal.
constexpr Difficulty kDifficulties[] = {Difficulty::Casual, Difficulty::Easy, Difficulty::Normal, Difficulty::Hard,
                                        Difficulty::Nightmare};

// A menu without a store has no product unlocked.
const std::vector<bool>& ProductFlags(const engine::Ref<engine::GameObject>& store) {
  // Static because the function returns a reference, which would dangle if it named a local
  // vector.
  static const std::vector<bool> none;
  if (const engine::GameObject* go = store.Get())
    if (const auto* manager = go->GetComponent<StoreManager>()) return manager->buy;
  return none;
}

}  // namespace

void ChooseLevelManager::Awake() {
  // Taken once, before anything here tints the background, since both tints are computed from this
  // colour.
  if (const engine::Image* background = playButtonBackground.Get()) playButtonColor_ = background->GetColor();
  if (engine::Button* button = playButton.Get())
    button->onClick.AddListener(engine::Delegate<void()>::Bind<&ChooseLevelManager::Play>(this));
  engine::ListenToClicks(storeButton, engine::Delegate<void()>::Bind<&ChooseLevelManager::OpenStore>(this));
  if (engine::PageScrollView* scroll = difficultyScroll.Get())
    scroll->onPageChanged.AddListener(engine::Delegate<void(int)>::Bind<&ChooseLevelManager::SetDifficulty>(this));
}

void ChooseLevelManager::Start() {
  // These values match the initial lastChosen keys, so session and remembered choice agree before
  // the first cell is selected.
  GameSession::level = Level::Mansion;
  GameSession::difficulty = Difficulty::Normal;
  GameSession::enemy = Enemy::Krasue;
  GameSession::mode = Mode::STANDARD;
  // Dd lets the starting page be set on the first Start only; it is cleared even when there is no
  // scroll view.
  if (Dd) {
    if (engine::PageScrollView* scroll = difficultyScroll.Get()) scroll->SetStartingPage(kStartingDifficultyPage);
    Dd = false;
  }
}

void ChooseLevelManager::Update() { RecomputePlay(); }

void ChooseLevelManager::ShowChooseLevel() {
  if (engine::PageScrollView* scroll = difficultyScroll.Get()) scroll->SetStartingPage(kStartingDifficultyPage);
  // Set directly as well, so the session returns to Normal even without a scroll view to report
  // the page.
  SetDifficulty(kStartingDifficultyPage);
  RecomputePlay();
  if (engine::GameObject* window = chooseLevelWindow.Get()) window->SetActive(true);
}

void ChooseLevelManager::SetDifficulty(int index) {
  // A page outside 0 to 4 leaves the session's difficulty as it was.
  if (index < 0 || index >= static_cast<int>(std::size(kDifficulties))) return;
  GameSession::difficulty = kDifficulties[index];
}

void ChooseLevelManager::SetMode(int id) {
  lastChosenModeName = std::string(ModeKeyAt(id));
  const ModeChoice* choice = FindModeChoice(lastChosenModeName);
  if (choice && IsModeUnlocked(lastChosenModeName)) {
    GameSession::mode = choice->mode;
    // A mode that carries its own difficulty overrides the page's choice; one without leaves the
    // session's value alone.
    if (choice->difficulty) GameSession::difficulty = *choice->difficulty;
  }
  // Locked or not, the row follows the mode the player is looking at; an unknown key leaves it.
  if (choice)
    if (engine::GameObject* row = difficultySelect.Get()) row->SetActive(choice->showsDifficulty);
  RecomputePlay();
}

void ChooseLevelManager::SetLevel(int id) {
  lastChosenLevelName = std::string(LevelKeyAt(id));
  WriteLevel(lastChosenLevelName);
  RecomputePlay();
}

void ChooseLevelManager::WriteLevel(const std::string& key) {
  if (!IsLevelUnlocked(key)) return;
  // The pointer is not null here, because IsLevelUnlocked is already false for a key that
  // FindLevelChoice does not know.
  const Level level = FindLevelChoice(key)->level;
  GameSession::level = level;
  // The number is carried over by the cast, so Level2 has to number its maps as Level does.
  GameSession::level2 = static_cast<Level2>(level);
}

void ChooseLevelManager::LeaveOnePicture() {
  // Cleared before RecomputePlay, because IsMapPlayable picks between the two maps by this flag.
  onepicture = false;
  WriteLevel(lastChosenLevelName);
  RecomputePlay();
}

bool ChooseLevelManager::IsMapPlayable() const {
  if (!onepicture) return IsLevelPlayable(lastChosenLevelName);
  // No unlock test is made here: the single-map view leaves onePictureMap empty until its map can
  // be had, and empty means not playable.
  return !onePictureMap.empty() && LevelNotReadyReason(onePictureMap).empty();
}

void ChooseLevelManager::SetEnemy(int id) { ChooseEnemy(std::string(EnemyKeyAt(id))); }

void ChooseLevelManager::ChooseEnemy(const std::string& key) {
  lastChosenEnemyName = key;
  if (IsEnemyUnlocked(lastChosenEnemyName)) GameSession::enemy = FindEnemyChoice(lastChosenEnemyName)->enemy;
  RecomputePlay();
}

bool ChooseLevelManager::IsModeUnlocked(const std::string& name) const {
  const ModeChoice* choice = FindModeChoice(name);
  // An unknown name counts as locked, which lets the callers dereference the table entry once this
  // returns true.
  return choice && choice->unlock.IsUnlocked(ProductFlags(store));
}

bool ChooseLevelManager::IsLevelUnlocked(const std::string& name) const {
  const LevelChoice* choice = FindLevelChoice(name);
  return choice && choice->unlock.IsUnlocked(ProductFlags(store));
}

bool ChooseLevelManager::IsEnemyUnlocked(const std::string& name) const {
  const EnemyChoice* choice = FindEnemyChoice(name);
  return choice && choice->unlock.IsUnlocked(ProductFlags(store));
}

bool ChooseLevelManager::IsLevelPlayable(const std::string& name) const {
  // Both tests are needed, since LevelNotReadyReason is also empty for a name outside the table.
  return IsLevelUnlocked(name) && LevelNotReadyReason(name).empty();
}

std::string ChooseLevelManager::LevelNotReadyReason(const std::string& name) const {
  const LevelChoice* choice = FindLevelChoice(name);
  if (!choice || engine::SceneManager::Exists(MyScenes::LevelScene(choice->level))) return {};
  return choice->source == MapSource::Download ? ScriptLocalization::MapArrivesAsDownload()
                                               : ScriptLocalization::MapNotReady();
}

bool ChooseLevelManager::IsPlayAvailable() const {
  // The first three tests go by the remembered keys, the last by the session: Sandbox with any
  // mode but STANDARD keeps Play grey although each is unlocked by itself.
  return IsMapPlayable() && IsModeUnlocked(lastChosenModeName) &&
         IsEnemyUnlocked(lastChosenEnemyName) &&
         (GameSession::enemy != Enemy::Sandbox || GameSession::mode == Mode::STANDARD);
}

void ChooseLevelManager::RecomputePlay() {
  if (IsPlayAvailable()) {
    PlayAvailable();
  } else {
    PlayUnavailable();
  }
}

void ChooseLevelManager::PlayAvailable() {
  if (engine::Button* button = playButton.Get()) button->SetInteractable(true);
  if (engine::Image* background = playButtonBackground.Get()) background->SetColor(playButtonColor_ * engine::Color::White());
  if (engine::Animator* animation = animator.Get()) animation->SetEnabled(true);
}

void ChooseLevelManager::PlayUnavailable() {
  if (engine::Button* button = playButton.Get()) button->SetInteractable(false);
  // Computed from the stored colour and not from the current one, as this runs each frame: a
  // channel of 0.8 stays at 0.4 instead of halving again every time. The alpha factor is 1, so
  // transparency is kept.
  if (engine::Image* background = playButtonBackground.Get()) background->SetColor(playButtonColor_ * kUnavailable);
  if (engine::Animator* animation = animator.Get()) animation->SetEnabled(false);
}

void ChooseLevelManager::Play() {
  // Cleared on every play, or the second match of a run would be sent back to the menu.
  GameSession::quitFlag = false;
  if (GameSession::enemy == Enemy::Custom) {
    // The editor starts the match itself, with the face and voice the player makes there.
    if (onPlayCustomMonster.ListenerCount() > 0) {
      // The window makes way for the editor, and the return below keeps the match from being
      // loaded here as well.
      if (engine::GameObject* window = chooseLevelWindow.Get()) window->SetActive(false);
      onPlayCustomMonster.Invoke();
      return;
    }
    // With no listener the code falls through to the ordinary scene load, so Play still leads to a
    // match.
    engine::EventLog::Error("the menu has no custom monster editor",
                            {{"done", "the match starts with the stored face"}});
  }
  engine::SceneManager::LoadScene(MyScenes::INTERSTITIAL_AD);
}

void ChooseLevelManager::OpenStore() {
  if (engine::GameObject* window = chooseLevelWindow.Get()) window->SetActive(false);
  if (engine::GameObject* go = store.Get())
    if (auto* manager = go->GetComponent<StoreManager>()) manager->OpenStore();
}

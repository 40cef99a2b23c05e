#pragma once
// The menu's choice of map, monster, mode and difficulty. A selected list cell becomes a name
// key; an unlocked key writes its values into GameSession, a locked one is only remembered.
// Play is offered exactly while the remembered keys of all three lists are unlocked, the map's
// scene is there to be played (and the sandbox monster goes with the standard mode), and it
// starts the road of a match. A map still to come is shown locked with its reason.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/UiEvent.h"
#include "game/common/CustomSingleton.h"

class ChooseLevelManager : public CustomSingleton<ChooseLevelManager> {
 public:
  static constexpr engine::Color kUnavailable{0.5f, 0.5f, 0.5f, 1.f};
  static constexpr int kStartingDifficultyPage = 2;  // Normal

  engine::Ref<engine::GameObject> store;  // carries the StoreManager whose flags unlock
  engine::Ref<engine::GameObject> chooseLevelWindow;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Image> playButtonBackground;
  engine::Ref<engine::Animator> animator;  // the Play button's animation
  engine::Ref<engine::GameObject> difficultySelect;  // hidden for endless and trick-or-treat
  engine::Ref<engine::PageScrollView> difficultyScroll;
  engine::Ref<engine::Button> storeButton;  // opens the store from the choice
  bool onepicture = false;  // while the single-map view is in use
  // The single-map view's map once it can be had (its map number is set), else empty.
  std::string onePictureMap;
  std::string lastChosenModeName = "MODE_STANDARD";
  std::string lastChosenLevelName = "MANSION";
  std::string lastChosenEnemyName = "KRASUE";
  bool Dd = true;
  // Play with the custom monster chosen opens its editor, which listens here.
  engine::UiEvent<> onPlayCustomMonster;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowChooseLevel();
  void SetDifficulty(int index);
  void SetMode(int id);
  void SetLevel(int id);
  void SetEnemy(int id);
  // A monster by its name key, for the choice without an index.
  void ChooseEnemy(const std::string& key);

  bool IsModeUnlocked(const std::string& name) const;
  bool IsLevelUnlocked(const std::string& name) const;
  bool IsEnemyUnlocked(const std::string& name) const;
  // Unlocked, and its scene is there.
  bool IsLevelPlayable(const std::string& name) const;
  // Why a map of the table cannot be played though it may be unlocked: its scene is still to
  // come. Empty for a map whose scene is there and for a name outside the table.
  std::string LevelNotReadyReason(const std::string& name) const;

  void PlayAvailable();
  void PlayUnavailable();
  bool IsPlayAvailable() const;
  void Play();
  void OpenStore();
  // Back from the single-map view: the list's own choice holds again.
  void LeaveOnePicture();

 private:
  void RecomputePlay();
  // The map Play would start: the single-map view's while it is in use, else the list's.
  bool IsMapPlayable() const;
  void WriteLevel(const std::string& key);

  // White and grey tint the background as the scene colours it, as they would its picture.
  engine::Color playButtonColor_ = engine::Color::White();
};

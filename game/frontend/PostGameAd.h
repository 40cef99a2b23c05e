#pragma once
// The screen between the menu and a match, and between a match and its result. It shows the
// chosen map and the bag objective, plays a short bar, offers an interstitial, and leads on:
// from the menu to the map (at once, or through the pre-level loading screen), from a match
// to "Win" or "Over".
//
// Only one scene load runs at a time: the background load of `sceneToLoad` waits for the
// map's routine and is dropped when that routine has loaded the map itself.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameState.h"
#include "game/common/Level.h"

struct PostGameAdMap;

class PostGameAd : public engine::Component {
 public:
  std::string sceneToLoad;
  engine::Ref<engine::Image> image;   // the loading fill
  engine::Ref<engine::Image> image2;  // the timed bar
  engine::Ref<engine::Text> TEC;      // the bag objective
  engine::Ref<engine::Text> pleaseWait;
  float lastProgress = 0.f;
  engine::Ref<engine::GameObject> an, sa, endless, sandbox;
  engine::Ref<engine::GameObject> hospital, hospital2, mansion, forest, snow, school, garg;
  std::vector<engine::Ref<engine::GameObject>> newlevels;
  std::vector<engine::Ref<engine::GameObject>> alllevels;
  engine::Ref<engine::GameObject> loadingPanel;
  engine::Ref<engine::GameObject> houseAds;
  engine::Ref<engine::Button> continueButton;
  bool isLoading = false;
  std::shared_ptr<engine::AsyncOperation> async;

  // For the whole run: the map number of the last map passed through, and map[n] for the
  // run flag n of the map table (its picture has been shown once).
  static inline int lvl2 = 0;
  static inline std::array<bool, 28> map{};

  void Start() override;
  void Update() override;

  void AdClosedContinue();
  void CloseHouseAd();
  void DD();
  static void SendQuitEvent();

  // Whether the road comes from the menu: the menu flag, or a replay from a result screen of
  // the match whose result was already shown, which must not be paid again.
  static bool ComesFromMenu();
  // Whether the current match's result screen has been reached.
  static bool ResultShown();

 private:
  void ShowGroups(const PostGameAdMap* row);
  engine::GameObject* MapObject(const PostGameAdMap& row) const;
  void OnInterstitial(bool shown);
  engine::RoutineHandle StartMapRoutine(const PostGameAdMap* row);
  void LoadMap(Level level);

  engine::Routine TimedBar();
  engine::Routine Advertisement();
  engine::Routine LoadNext();
  engine::Routine PictureRoutine(const PostGameAdMap& row);
  engine::Routine DirectRoutine(const PostGameAdMap& row);

  static void ResetState();

  bool mapLoaded_ = false;
  // The play counter of the match whose result this screen last led to.
  static inline std::optional<int> resultShownForPlay_;
  static inline const bool stateResetRegistered_ = RegisterGameStateReset(&ResetState);
};

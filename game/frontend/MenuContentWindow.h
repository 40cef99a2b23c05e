#pragma once
// The menu's windows: opens one at a time from the main screen, sends one analytics event per
// window opened, and answers the back key (Escape) by closing what is open, or else by asking
// whether to quit.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/common/CustomSingleton.h"

class MenuContentWindow : public CustomSingleton<MenuContentWindow> {
 public:
  engine::Ref<engine::GameObject> chooseLevelWindow;
  engine::Ref<engine::GameObject> options;
  engine::Ref<engine::GameObject> whatsNew;
  engine::Ref<engine::GameObject> coins;
  engine::Ref<engine::GameObject> quitConfirmation;
  engine::Ref<engine::GameObject> streakWindow;
  engine::Ref<engine::GameObject> ShowOpenWd;  // the open-world window
  engine::Ref<engine::GameObject> privacyPolicyWindow;
  engine::Ref<engine::GameObject> socialWindow;
  engine::Ref<engine::GameObject> customKrasueWindow;
  bool isWindowOpen = false;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

  void ShowChooseLevel();
  void ShowOptions();
  // The store belongs to the store manager, which shows its own window.
  void ShowStore();
  void hidestorenew();
  void ShowWhatsNew();
  void ShowCoins();
  void ShowQuitConfirmation();
  void ShowSocial();
  void ShowStreak();
  void ShowCustomKrasue();
  void ShowOpenW();
  void ShowPrivacyPolicy();
  void CloseAllWindows();

 private:
  void Open(engine::GameObject* window, const char* event);
  void HideWhenAway();
};

#pragma once
// After a catch, offers to go on with the match for a rewarded video: at most `maxRevives`
// times a match and only online; otherwise, or when the player gives up, the match ends and
// the interstitial scene leads to the lose screen. Also the small window that offers extra
// tovis for a video when the monster view has none left.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/common/CustomSingleton.h"
#include "game/common/Subscriptions.h"

class ReviveManager : public CustomSingleton<ReviveManager> {
 public:
  static constexpr float kMenuDelaySeconds = 3.f;  // the death camera turns to the monster meanwhile

  engine::Ref<engine::Canvas> canvas;            // the revive menu; its own canvas when unset
  engine::Ref<engine::Canvas> moreTovisCanvas;   // the extra-tovis window
  engine::Ref<engine::GameObject> joy;           // "Touch Joystick", found at start
  engine::Ref<engine::GameObject> internetRequiredWindow;
  engine::Ref<engine::Button> cancelButton;      // gives up the match
  engine::Ref<engine::Button> closeTovisButton;  // closes the extra-tovis window
  int reviveCount = 0;
  int maxRevives = 6;
  bool isThisTheFirstRevive = true;
  bool isOpen = false;   // the revive menu is shown
  bool isOpen2 = false;  // the extra-tovis window is shown

  void Awake() override;
  void Start() override;

  // Observer of DEATH.
  void WaitAndShowMenu();
  // Reward of the revive video: once per opened menu.
  void ShowAd();
  // Reward of the extra-tovis video: once per opened window.
  void ShowAd1();
  void Cancel();
  void OpenWindow();
  void Close1();
  void LOADOPENW();

  bool IsReviveMenuOpened() const { return isOpen; }

 private:
  engine::Routine ShowMenuAfterCatch();
  void Continue();
  void EndMatch();
  void SetMenuShown(bool shown);
  static void Resume();

  bool ending_ = false;  // the match is over: the scene is on its way out
  Subscriptions subscriptions_;
};

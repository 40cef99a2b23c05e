#pragma once
// Stops and resumes the game: the time scale, input (INPUT_OFF before, INPUT_ON after), the
// pause menu, and through the controller's pause wrapper the controller itself, the PAUSE
// message and the sound. Also the way out of a level to the menus.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/player/ControllerEventHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/common/CustomSingleton.h"
#include "game/common/Subscriptions.h"

class PauseManager : public CustomSingleton<PauseManager> {
 public:
  engine::Ref<engine::Canvas> pauseMenu;                  // set in the scene
  bool isOpen = false;                                    // the pause menu is shown
  bool isPaused = false;
  engine::Ref<engine::ControllerEventHandler> playerHandler;
  engine::Ref<engine::Canvas> can;                        // the HUD: the canvas tagged "ui"
  int onlythismap2 = 1;                                   // 1 during the level's first second
  int pauseeee = 0;                                       // time-scale request: 0 stop, 1 run
  // The pause menu's buttons, set in the scene (either may be missing).
  engine::Ref<engine::Button> resumeButton;  // as the pause button: back to the game
  engine::Ref<engine::Button> menuButton;    // QuitToMenu

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

  void PauseOn(bool showBanner);
  void PauseOff();
  void ShowMenu();
  void HideMenu();
  // The pause button.
  void Toggle();
  void QuitToMenu();
  void QuitToMenutest();
  // The open-world variant's button.
  void LOADOPENW();

  bool IsPaused() const { return isPaused; }
  bool IsPauseMenuOpen() const { return isOpen; }

 private:
  engine::Routine EndFirstSecond();
  // Nothing holds the game or its input: the first second has nothing to undo.
  bool RunningWithInputOn() const;
  void OnInputOn() { inputOn_ = true; }
  void OnInputOff() { inputOn_ = false; }
  void SetPauseWrapper(bool paused);
  // Before another scene loads: the time scale is applied only in Update, which may not come
  // again in this scene.
  void ResumeBeforeLeaving();
  void SetMenuShown(bool shown);
  void SetHudOrder(int order);

  bool inputOn_ = false;  // as the last INPUT_ON or INPUT_OFF said
  Subscriptions subscriptions_;
};

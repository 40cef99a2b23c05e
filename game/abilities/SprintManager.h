#pragma once
// The sprint button: the first sprint of a match is free (7 s), each further one is bought with
// an advertisement (8 s) from the offer window that a press opens; the sprint potion runs 30 s
// at any time. While a sprint or a cooldown runs the button is off and `counter` counts down.
// A cooldown (59 s) only follows a potion sprint before the button was ever pressed.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/player/FirstPersonCamera.h"
#include "engine/player/FirstPersonController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/common/CustomSingleton.h"
#include "game/common/Subscriptions.h"

class SprintManager : public CustomSingleton<SprintManager> {
 public:
  static constexpr int kFreeSprintSeconds = 7;
  static constexpr int kBoughtSprintSeconds = 8;
  static constexpr int kPotionSprintSeconds = 30;
  static constexpr int kFirstCooldownSeconds = 59;

  engine::Ref<engine::Text> counter;
  engine::Ref<engine::Button> buttonSprint;
  engine::Ref<engine::Button> closeButton;  // the offer window's "no, thanks"
  engine::Ref<engine::FirstPersonController> playerController;
  engine::Ref<engine::FirstPersonCamera> playerCamera;
  engine::Ref<engine::Canvas> MENU;      // the offer window
  engine::Ref<engine::GameObject> plus;  // the "+" badge on the button
  bool onlyospital = false;              // the camera's state is never touched
  bool isActive = false;
  bool isCooldownActive = false;
  bool firttim = false;
  bool alive = false;  // a bought sprint waits to be used
  int tim = 0;         // the cooldown after a sprint, seconds

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The sprint button (true) and the offer window's close (false).
  void opensprintad(bool open);
  void StartSprint(int t);
  void StartCooldown(int t);
  void CountdownFinished();
  // Observer of SPRINT_EFFECT.
  void StartSprintEffect(bool shouldStart);
  // The advertisement bought a sprint: the next press runs it.
  void SprintBought();
  bool IsOfferOpen() const;

 private:
  engine::Routine CountDown(int t);
  void SetRun(bool on);
  void SetButtonEnabled(bool enabled);
  void SetCounter(const std::string& text);
  void SetOfferShown(bool shown);
  void OnSprintPressed() { opensprintad(true); }
  void OnCloseOffer();

  engine::RoutineHandle countdown_;
  Subscriptions subscriptions_;
};

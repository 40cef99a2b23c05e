/*
 * Runs the player's sprint from three sources: a free first press, a press after an advertisement
 * has paid, and the SPRINT_EFFECT message. Each goes through StartSprint, which switches on the
 * "Run" state and starts CountDown. When that runs out, CountdownFinished ends the sprint and
 * either starts a cooldown or frees the button. StartSprint refuses while isActive or
 * isCooldownActive holds, so it starts no rival countdown, and countdown_ is the handle for
 * stopping the running one.
 */
#include "game/abilities/SprintManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Report.h"
#include "engine/player/FootstepHandler.h"
#include "game/abilities/CountdownText.h"
#include "game/ads/AdsInitializer.h"
#include "game/common/Messenger.h"
#include "game/common/Utils.h"
#include "game/match/PauseManager.h"
#include "game/match/PlayedView.h"
#include "game/match/PlayerManager.h"

namespace {

constexpr float kSprintStepSeconds = 0.3f;  // footsteps in the last seconds of a countdown
constexpr float kWalkStepSeconds = 0.5f;

}  // namespace

void SprintManager::Awake() {
  engine::ListenToClicks(buttonSprint, engine::UiEvent<>::Handler::Bind<&SprintManager::OnSprintPressed>(this));
  engine::ListenToClicks(closeButton, engine::UiEvent<>::Handler::Bind<&SprintManager::OnCloseOffer>(this));
  AdsInitializer::SetRewardPayer(AdsInitializer::kSprint,
                                 engine::Delegate<void()>::Bind<&SprintManager::SprintBought>(this));
}

void SprintManager::Start() {
  SetCounter("");
  tim = kFirstCooldownSeconds;
  PlayerManager* players = PlayerManager::Instance();
  if (!playerController.Get()) {
    if (engine::GameObject* player = players ? players->Player() : nullptr)
      playerController = player->GetComponent<engine::FirstPersonController>();
  }
  if (!playerController.Get())
    engine::Report("sprint").Warning("no first-person controller found; a sprint changes no speed");
  // With playerCamera cleared, SetRun changes only the controller, so the camera keeps its state
  // outside the first-person view.
  if (onlyospital || PlayedView() != cam::fps) {
    playerCamera = nullptr;
  } else if (!playerCamera.Get()) {
    engine::GameObject* camera = players ? players->PlayerCamera() : nullptr;
    if (camera) playerCamera = camera->GetComponent<engine::FirstPersonCamera>();
  }
  subscriptions_.Add<&SprintManager::StartSprintEffect>(Messages::SPRINT_EFFECT, this);
}

void SprintManager::OnDestroy() {
  // The payer set in Awake is bound to this object, so it must not stay registered after the
  // object is gone.
  AdsInitializer::SetRewardPayer(AdsInitializer::kSprint, {});
}

void SprintManager::StartSprint(int t) {
  if (!isActive && !isCooldownActive) {
    SetRun(true);
    countdown_ = StartRoutine(CountDown(t));
    isActive = true;
  }
  SetButtonEnabled(false);
}

void SprintManager::StartCooldown(int t) {
  // The run state goes off before the firttim test, because a sprint has to end even when no
  // cooldown follows it.
  SetRun(false);
  if (firttim) return;
  isCooldownActive = true;
  countdown_ = StartRoutine(CountDown(t));
  SetButtonEnabled(false);
}

engine::Routine SprintManager::CountDown(int t) {
  while (t > 0) {
    // Counting down before the display makes a 30 s sprint show 29 to 0, each for a second. The
    // test below then gives the first twenty steps the longer footstep interval and the last ten
    // the shorter; a 7 s sprint has the shorter one throughout.
    --t;
    spdlog::debug("sprint: {} s left", t);
    const bool lastSeconds = t < 10;
    if (engine::FirstPersonController* controller = playerController.Get()) {
      if (auto* steps = controller->GetGameObject().GetComponent<engine::FootstepHandler>())
        steps->stepInterval = lastSeconds ? kSprintStepSeconds : kWalkStepSeconds;
    }
    SetCounter(CountdownText(t));
    co_await Bibloteka::Utils::GetDelay(1.f);
  }
  SetCounter("");
  CountdownFinished();
}

void SprintManager::CountdownFinished() {
  bool cooling = false;
  if (isActive) {
    isActive = false;
    StartCooldown(tim);
    // StartCooldown may return without starting anything, so the flag is read back. A potion
    // sprint before the first press leads to 59 s of cooldown with the button off; after that
    // press the button is freed at once.
    cooling = isCooldownActive;
  } else if (isCooldownActive) {
    isCooldownActive = false;
    SetCounter("");
  }
  if (!cooling) SetButtonEnabled(true);
}

void SprintManager::opensprintad(bool open) {
  if (!firttim) {
    StartSprint(kFreeSprintSeconds);
  } else if (!alive) {
    SetOfferShown(open);
    if (open) {
      if (PauseManager* pause = PauseManager::Instance()) pause->PauseOn(false);
    }
  } else {
    StartSprint(kBoughtSprintSeconds);
    alive = false;
  }
  tim = 0;
  firttim = true;
  if (engine::GameObject* badge = plus.Get()) badge->SetActive(true);
}

void SprintManager::StartSprintEffect(bool shouldStart) {
  if (!shouldStart) return;
  if (isActive || isCooldownActive) {
    // The old countdown has to stop first, or its end would cut the potion sprint short. Clearing
    // both flags then lets StartSprint pass its own guard.
    StopRoutine(countdown_);
    if (isActive) {
      SetRun(false);
      isActive = false;
    }
    if (isCooldownActive) {
      isCooldownActive = false;
      SetButtonEnabled(true);
    }
  }
  StartSprint(kPotionSprintSeconds);
}

void SprintManager::SprintBought() {
  alive = true;
  if (engine::GameObject* badge = plus.Get()) badge->SetActive(false);
  SetOfferShown(false);
}

bool SprintManager::IsOfferOpen() const {
  const engine::Canvas* menu = MENU.Get();
  return menu && menu->Enabled();
}

void SprintManager::OnCloseOffer() {
  // Without this test a close click on a hidden window would reach opensprintad, which can start
  // the free or the bought sprint whatever its argument.
  if (!IsOfferOpen()) return;
  opensprintad(false);
  if (PauseManager* pause = PauseManager::Instance()) pause->PauseOff();
}

void SprintManager::SetRun(bool on) {
  if (engine::FirstPersonController* controller = playerController.Get()) controller->presets.SetState("Run", on);
  if (engine::FirstPersonCamera* camera = playerCamera.Get()) camera->presets.SetState("Run", on);
}

void SprintManager::SetButtonEnabled(bool enabled) {
  if (engine::Button* button = buttonSprint.Get()) button->SetInteractable(enabled);
}

void SprintManager::SetCounter(const std::string& text) {
  if (engine::Text* label = counter.Get()) label->SetText(text);
}

void SprintManager::SetOfferShown(bool shown) {
  if (engine::Canvas* menu = MENU.Get()) {
    menu->SetEnabled(shown);
  } else if (shown) {
    engine::Report("sprint").Warning("no offer window is set; a press after the free sprint does nothing");
  }
}

/*
 * Turns pause requests into flags and a time-scale request that Update carries out. PauseOn and
 * PauseOff do the stopping and resuming; ShowMenu and HideMenu wrap them with the menu canvas, and
 * Toggle picks between those two. While the first second lasts, Update closes the menu and resumes
 * until the game runs with input on. The exits resume first and then load a scene, some after
 * writing session values.
 */
#include "game/match/PauseManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "game/common/Utils.h"
#include "game/match/ControllerPauseBridge.h"
#include "game/match/MouseManager.h"
#include "game/match/PlayerManager.h"

namespace {

engine::ControllerEventHandler* PlayerHandler() {
  PlayerManager* players = PlayerManager::Instance();
  return players ? players->playerHandler() : nullptr;
}

}  // namespace

void PauseManager::Awake() {
  subscriptions_.Add<&PauseManager::OnInputOn>(Messages::INPUT_ON, this);
  subscriptions_.Add<&PauseManager::OnInputOff>(Messages::INPUT_OFF, this);
}

void PauseManager::Start() {
  engine::ListenToClicks(resumeButton, engine::Delegate<void()>::Bind<&PauseManager::Toggle>(this));
  engine::ListenToClicks(menuButton, engine::Delegate<void()>::Bind<&PauseManager::QuitToMenu>(this));
  StartRoutine(EndFirstSecond());
  if (engine::GameObject* hud = engine::GameObject::FindWithTag("ui")) can = hud->GetComponent<engine::Canvas>();
  playerHandler = PlayerHandler();
}

engine::Routine PauseManager::EndFirstSecond() {
  co_await Bibloteka::Utils::GetDelay(1.f);
  // From here on Update no longer undoes a pause, so one that is asked for holds.
  onlythismap2 = 0;
}

void PauseManager::Update() {
  // Written every frame, so a scale set elsewhere lasts only until the next Update; a request
  // other than 0 or 1 leaves the scale alone.
  if (pauseeee == 0) engine::Time::SetTimeScale(0.f);
  if (pauseeee == 1) engine::Time::SetTimeScale(1.f);
  // Whatever paused the game while the level was loading, it starts running with input on;
  // once it does, nothing is posted again.
  if (onlythismap2 == 1 && !RunningWithInputOn()) {
    if (engine::Canvas* menu = pauseMenu.Get()) menu->SetEnabled(false);
    // With the default pauseeee of 0, this Update has just stopped the time; HideMenu sets it to
    // 1, so the next Update runs it.
    HideMenu();
  }
  // Looked up afresh each frame, so a player that appears after Start is still reached by the next
  // pause.
  playerHandler = PlayerHandler();
}

bool PauseManager::RunningWithInputOn() const {
  const engine::Canvas* menu = pauseMenu.Get();
  const engine::ControllerEventHandler* handler = playerHandler.Get();
  // A missing handler or an unset value counts as not paused, so a scene without the controller
  // can still meet the condition.
  const bool controllerPaused = handler && handler->Get(ControllerPauseBridge::kPauseWrapper).value_or(false);
  return pauseeee == 1 && !isPaused && !isOpen && inputOn_ && !controllerPaused && !(menu && menu->Enabled());
}

// Losing focus and being paused by the system can both arrive for one interruption; the isPaused
// check makes the second do nothing.
void PauseManager::OnApplicationFocus(bool focused) {
  if (!focused && !isPaused) ShowMenu();
}

void PauseManager::OnApplicationPause(bool paused) {
  if (paused && !isPaused) ShowMenu();
}

void PauseManager::PauseOn(bool /*showBanner*/) {
  pauseeee = 0;
  isPaused = true;
  Messenger::Post(Messages::INPUT_OFF);
  if (MouseManager* mouse = MouseManager::Instance()) mouse->unlockMouse();
  SetPauseWrapper(true);
}

void PauseManager::PauseOff() {
  pauseeee = 1;
  isPaused = false;
  if (MouseManager* mouse = MouseManager::Instance()) mouse->lockMouse();
  SetPauseWrapper(false);
  // Posted last, after the wrapper is released, the reverse of PauseOn. OnInputOn listens to it
  // too, which lets the first-second check in Update come to rest.
  Messenger::Post(Messages::INPUT_ON);
}

void PauseManager::SetPauseWrapper(bool paused) {
  engine::ControllerEventHandler* handler = playerHandler.Get();
  if (!handler) return;  // a scene without the first-person controller
  if (!handler->Set(ControllerPauseBridge::kPauseWrapper, paused))
    engine::Report(*this).Once("bridge").Warning(
        "the player has no pause bridge, so the controller and the sound do not follow the pause");
}

void PauseManager::ShowMenu() {
  pauseeee = 0;
  isOpen = true;
  SetMenuShown(true);
  PauseOn(false);
}

void PauseManager::HideMenu() {
  pauseeee = 1;
  isOpen = false;
  SetMenuShown(false);
  PauseOff();
}

void PauseManager::SetMenuShown(bool shown) {
  if (engine::Canvas* menu = pauseMenu.Get()) {
    menu->SetEnabled(shown);
  } else {
    engine::Report(*this).Once("menu").Warning("no pause menu canvas is set; the game pauses without one");
  }
}

void PauseManager::SetHudOrder(int order) {
  if (engine::Canvas* hud = can.Get()) hud->SetSortingOrder(order);
}

void PauseManager::Toggle() {
  // Goes by isOpen, not isPaused, so a press during a pause without the menu opens the menu
  // instead of resuming.
  if (isOpen) {
    SetHudOrder(3);
    HideMenu();
  } else {
    SetHudOrder(0);
    ShowMenu();
  }
}

void PauseManager::ResumeBeforeLeaving() {
  PauseOff();
  engine::Time::SetTimeScale(1.f);
}

void PauseManager::QuitToMenu() {
  ResumeBeforeLeaving();
  // Read before the load, because this clock counts from the load of the current scene.
  GameSession::gameDuration = static_cast<float>(engine::Time::TimeSinceLevelLoad());
  GameSession::menuReturnFlag = true;
  GameSession::quitFlag = true;
  GameSession::leftMatchForMenu = true;
  engine::SceneManager::LoadScene("Menu");
}

void PauseManager::QuitToMenutest() {
  ResumeBeforeLeaving();
  engine::SceneManager::LoadScene("MenuLoader");
}

void PauseManager::LOADOPENW() {
  ResumeBeforeLeaving();
  GameSession::gameDuration = static_cast<float>(engine::Time::TimeSinceLevelLoad());
  GameSession::level = Level::OpenW;
  GameSession::level2 = Level2::OpenW;
  engine::SceneManager::LoadScene("PostGameAd");
}

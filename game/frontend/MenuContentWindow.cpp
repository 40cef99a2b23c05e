/*
 * Opens and closes the menu's windows and keeps isWindowOpen, which decides what the back key
 * does. Most Show methods go through Open, which activates the window, sends its event and sets
 * the flag; CloseAllWindows hides them all and clears it. The level choice and the store are shown
 * by their own managers, which this class calls.
 */
#include "game/frontend/MenuContentWindow.h"

#include "engine/input/Input.h"
#include "game/common/GameSession.h"
#include "game/economy/CustomEvents.h"
#include "game/economy/StoreManager.h"
#include "game/frontend/ChooseLevelManager.h"

namespace {

void Hide(engine::GameObject* window) {
  if (window) window->SetActive(false);
}

}  // namespace

void MenuContentWindow::Start() {
  if (!GameSession::openStoreOnMenu) return;
  // Cleared before the store opens, so the request is used once and the next visit to the menu
  // starts without it.
  GameSession::openStoreOnMenu = false;
  ShowStore();
}

void MenuContentWindow::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // The quit question sets isWindowOpen through Open, so a second press of the key closes it
  // again.
  if (isWindowOpen) {
    CloseAllWindows();
  } else {
    ShowQuitConfirmation();
  }
}

void MenuContentWindow::OnApplicationFocus(bool focused) {
  if (!focused) HideWhenAway();
}

void MenuContentWindow::OnApplicationPause(bool paused) {
  if (paused) HideWhenAway();
}

// A streak or a video reward counted while the player was away would be stale.
void MenuContentWindow::HideWhenAway() {
  // Only these two windows are hidden when the player leaves; the flag is left alone when neither
  // of them is showing.
  for (engine::GameObject* window : {streakWindow.Get(), coins.Get()}) {
    if (!window || !window->ActiveSelf()) continue;
    window->SetActive(false);
    isWindowOpen = false;
  }
}

// Both arguments may be null. ShowChooseLevel passes no window because the ChooseLevelManager has
// already shown it, and the quit question and the privacy policy pass no event. The flag is set in
// each case.
void MenuContentWindow::Open(engine::GameObject* window, const char* event) {
  if (window) window->SetActive(true);
  if (event) CustomEvents::SendEvent(event);
  isWindowOpen = true;
}

void MenuContentWindow::ShowChooseLevel() {
  if (ChooseLevelManager* choice = ChooseLevelManager::Instance()) choice->ShowChooseLevel();
  if (StoreManager* store = StoreManager::Instance()) store->UpdatePurchases();
  Open(nullptr, "Menu - Play");
}

void MenuContentWindow::ShowOptions() {
  // The others must be closed before Open, not after: CloseAllWindows also hides the options
  // window and clears isWindowOpen.
  CloseAllWindows();
  Open(options.Get(), "Menu - Options");
}

void MenuContentWindow::ShowStore() {
  if (StoreManager* store = StoreManager::Instance()) store->OpenStore();
}

void MenuContentWindow::hidestorenew() {
  if (StoreManager* store = StoreManager::Existing()) store->CloseStore();
}

void MenuContentWindow::ShowWhatsNew() { Open(whatsNew.Get(), "Menu - What's new"); }

void MenuContentWindow::ShowCoins() {
  CloseAllWindows();
  Open(coins.Get(), "Menu - Coins");
}

void MenuContentWindow::ShowQuitConfirmation() { Open(quitConfirmation.Get(), nullptr); }

void MenuContentWindow::ShowSocial() { Open(socialWindow.Get(), "Menu - Social"); }

void MenuContentWindow::ShowStreak() { Open(streakWindow.Get(), "Menu - Streak"); }

void MenuContentWindow::ShowCustomKrasue() { Open(customKrasueWindow.Get(), "Menu - Custom Krasue"); }

void MenuContentWindow::ShowOpenW() {
  CloseAllWindows();
  Open(ShowOpenWd.Get(), "Menu - ShowOpenW");
}

void MenuContentWindow::ShowPrivacyPolicy() { Open(privacyPolicyWindow.Get(), nullptr); }

void MenuContentWindow::CloseAllWindows() {
  // A new window has to be added to this list, or the back key will not close it. Windows that are
  // not set are skipped by Hide.
  for (engine::GameObject* window :
       {chooseLevelWindow.Get(), options.Get(), whatsNew.Get(), coins.Get(), quitConfirmation.Get(), streakWindow.Get(),
        ShowOpenWd.Get(), privacyPolicyWindow.Get(), socialWindow.Get(), customKrasueWindow.Get()})
    Hide(window);
  // The store's window is not in the list above, so its manager is asked to close it.
  hidestorenew();
  isWindowOpen = false;
}

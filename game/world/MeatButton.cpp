/*
 * Outside dog mode the button's object switches itself off before anything is hooked up; in dog
 * mode each click goes on to the MeatManager singleton, and does nothing while there is none.
 */
#include "game/world/MeatButton.h"

#include "engine/core/Delegate.h"
#include "game/common/GameSession.h"
#include "game/world/MeatManager.h"

void MeatButton::Awake() {
  if (GameSession::enemy != Enemy::Dog) {
    GetGameObject().SetActive(false);
    return;
  }
  HideWhenGamePaused::Awake();
  if (auto* button = GetGameObject().GetComponent<engine::Button>())
    button->onClick.AddListener(engine::Delegate<void()>::Bind<&MeatButton::Throw>(this));
}

void MeatButton::Throw() {
  if (MeatManager* meat = MeatManager::Instance()) meat->LeaveMeat();
}

/*
 * Hides its object on enable when the game runs in another language, and turns a press into an
 * event and a browser page.
 */
#include "game/frontend/SocialPage.h"

#include "engine/core/GameObject.h"
#include "engine/services/Browser.h"
#include "engine/text/Localization.h"
#include "game/economy/CustomEvents.h"
#include "game/frontend/MenuLinks.h"

void SocialPage::Awake() {
  if (!button) button = GetGameObject().GetComponent<engine::Button>();
  engine::ListenToClicks(button, engine::Delegate<void()>::Bind<&SocialPage::OpenFanpage>(this));
}

void SocialPage::OnEnable() {
  // The language is tested only on enable, so once hidden the object must be activated from
  // elsewhere before it is tested again.
  if (engine::Localization::CurrentLanguage() != kLanguage) GetGameObject().SetActive(false);
}

void SocialPage::OpenFanpage() {
  CustomEvents::SendEvent("Menu - VK");
  engine::Browser::Open(MenuLinks().socialPage);
}

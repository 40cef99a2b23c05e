/*
 * Opens the privacy address on a click, reading it from MenuLinks at that moment, so a later load
 * of the links counts.
 */
#include "game/frontend/PrivacyPolicy.h"

#include "engine/core/GameObject.h"
#include "engine/services/Browser.h"
#include "game/frontend/MenuLinks.h"

void PrivacyPolicy::Awake() {
  if (!button) button = GetGameObject().GetComponent<engine::Button>();
  engine::ListenToClicks(button, engine::Delegate<void()>::Bind<&PrivacyPolicy::OpenPrivacyPolicy>(this));
}

void PrivacyPolicy::OpenPrivacyPolicy() { engine::Browser::Open(MenuLinks().privacyPolicy); }

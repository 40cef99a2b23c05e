/*
 * Subscribes to coin messages in Awake and reads the balance once in Start, so the number is there
 * before the first message.
 */
#include "game/frontend/MenuTotalCoinsLabel.h"

#include <string>

#include "game/economy/CoinsManager.h"

void MenuTotalCoinsLabel::Awake() { subscriptions_.Add<&MenuTotalCoinsLabel::Show>(Messages::COINS, this); }

void MenuTotalCoinsLabel::Start() {
  if (CoinsManager* wallet = CoinsManager::Instance()) Show(wallet->GetCoinsAvailable());
}

void MenuTotalCoinsLabel::Show(int coins) {
  if (engine::Text* text = label.Get()) text->SetText(std::to_string(coins));
}

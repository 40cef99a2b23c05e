/*
 * Keeps a coin button in step with the balance. Awake settles the price, the original colour and
 * the listeners; after that, both enabling and COINS messages redraw it through UpdateButton. A
 * click passes only the product id to the store, which handles the payment.
 */
#include "game/economy/StoreButtonBuyWithCoins.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/ui/Graphic.h"
#include "game/economy/CoinPriceTable.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/StoreManager.h"

void StoreButtonBuyWithCoins::Awake() {
  if (!button) button = GetGameObject().GetComponent<engine::Button>();
  // The colour is taken before any tint is applied, since every later tint is worked out from it.
  if (button)
    if (const engine::Graphic* image = button->TargetGraphic()) buttonColor_ = image->GetColor();
  // The table is the one place prices are kept; the scene's number only stands for rows outside it.
  if (auto row = FindCoinPrice(product)) {
    price = row->price;
  } else {
    engine::Report(*this).Warning("the coin button buys '{}', which has no coin price", product);
  }
  if (coinLabel) coinLabel->SetText(std::to_string(price));
  if (button) button->onClick.AddListener(engine::Delegate<void()>::Bind<&StoreButtonBuyWithCoins::Clicked>(this));
  subscriptions_.Add<&StoreButtonBuyWithCoins::UpdateButton>(Messages::COINS, this);
}

void StoreButtonBuyWithCoins::OnEnable() {
  if (CoinsManager* wallet = CoinsManager::Instance()) UpdateButton(wallet->GetCoinsAvailable());
}

void StoreButtonBuyWithCoins::UpdateButton(int coins) {
  // A balance equal to the price is enough: 100 coins buy a product that costs 100.
  const bool affordable = coins >= price;
  if (button) {
    button->SetInteractable(affordable);
    // Multiplying the saved colour, not the current one, keeps repeated greying from darkening
    // further: 0.8 becomes 0.4 each time and returns to 0.8.
    if (engine::Graphic* image = button->TargetGraphic()) image->SetColor(buttonColor_ * (affordable ? engine::Color::White() : kGrey));
  }
  if (coinLabel) coinLabel->SetColor(affordable ? kHighlight : kGrey);
  if (coinImage) coinImage->SetColor(affordable ? kHighlight : kGrey);
}

void StoreButtonBuyWithCoins::Clicked() {
  if (StoreManager* store = StoreManager::Instance()) store->BuyWithCoins(product);
}

#pragma once
// The coin buy button of one store row. Its price is the coin price of its product; while the
// balance is below it the button is disabled and greyed, otherwise enabled and bright. A click
// buys the product through the store.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Subscriptions.h"

class StoreButtonBuyWithCoins : public engine::Component {
 public:
  static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
  static constexpr engine::Color kHighlight{1.f, 0.862f, 0.44f, 1.f};

  std::string product;                 // the product id of the coin price table
  int price = 0;                       // taken from the coin price table when the product has a row
  engine::Ref<engine::Button> button;  // the button on this object when not set
  engine::Ref<engine::Text> coinLabel;
  engine::Ref<engine::Image> coinImage;

  void Awake() override;
  void OnEnable() override;

  // Observer of COINS (the new balance).
  void UpdateButton(int coins);

 private:
  void Clicked();
  Subscriptions subscriptions_;
  // White and grey tint the button as the scene colours it, as they would its picture.
  engine::Color buttonColor_ = engine::Color::White();
};

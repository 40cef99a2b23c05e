#pragma once
// The coin balance on the menu, kept up to date by the wallet's COINS messages.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/common/Subscriptions.h"

class MenuTotalCoinsLabel : public engine::Component {
 public:
  engine::Ref<engine::Text> label;

  void Awake() override;
  void Start() override;

  void Show(int coins);

 private:
  Subscriptions subscriptions_;
};

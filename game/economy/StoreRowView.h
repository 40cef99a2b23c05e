#pragma once
// One row of the store window over the interface: every frame it shows what the store's row of
// its product says, so a flag set from anywhere (a purchase, a bundle, the gems store) shows at
// once. An unlocked row hides its padlock, buy buttons and map icon and shows its "unlocked"
// label.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class StoreRowView : public engine::Component {
 public:
  std::string product;  // a product id of the coin price table, or a row's own name
  engine::Ref<engine::GameObject> padlock;
  engine::Ref<engine::GameObject> buyButton;
  engine::Ref<engine::GameObject> buyWithCoinsButton;
  engine::Ref<engine::GameObject> unlockedLabel;
  engine::Ref<engine::GameObject> mapIcon;

  void Update() override;

 private:
};

#pragma once
// One row of the store window over the interface: every frame it shows what the store's row of
// its product says, so a flag set from anywhere (a purchase, a bundle, the gems store) shows at
// once. An unlocked row hides its padlock, buy buttons and map icon and shows its "unlocked"
// label. Its name and kind come from the localisation terms, again after a change of language;
// its picture is the map's painting or the sign of its kind.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StoreRowView : public engine::Component {
 public:
  std::string product;  // a product id of the coin price table, or a row's own name
  engine::Ref<engine::GameObject> padlock;
  engine::Ref<engine::GameObject> buyButton;
  engine::Ref<engine::GameObject> buyWithCoinsButton;
  engine::Ref<engine::GameObject> unlockedLabel;
  engine::Ref<engine::GameObject> mapIcon;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> kind;
  engine::Ref<engine::Image> picture;

  void Start() override;
  void Update() override;

 private:
  void ShowNames();

  int namesRevision_ = -1;
};

#pragma once
// The rows of the store window: one for every product that coins buy, copied from the template
// row into the pages of the page turner. Each copy is told its product before it wakes, so its
// row view and its coin button show and buy that product. The older products come first, then
// the rest in the order of the product flag list.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/PageTurner.h"

class StoreRowList : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rowTemplate;  // inactive; a StoreRowView, a StoreButtonBuyWithCoins below it
  engine::Ref<engine::PageTurner> turner;
  int columns = 2;
  int rows = 4;
  float spacing = 8.f;  // canvas units between rows

  void Awake() override;

  // The products of the rows, in the order shown.
  static std::vector<std::string> Products();

 private:
  engine::RectTransform* AddRow(int index, engine::Transform& page);

  std::vector<std::string> products_;
};

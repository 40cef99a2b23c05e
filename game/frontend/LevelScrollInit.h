#pragma once
// The map list of the level choice: one cell for every map of the level table, copied from the
// template cell into the pages of the page turner, so adding a map to the table adds its cell.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/PageTurner.h"

class LevelScrollInit : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cellTemplate;  // inactive; carries a LevelScrollViewCell
  engine::Ref<engine::PageTurner> turner;
  int cellsPerPage = 5;
  float spacing = 8.f;  // between cells, in canvas units

  void Awake() override;

  int CellCount() const { return cellCount_; }

 private:
  engine::RectTransform* AddCell(int index, engine::Transform& page);

  int cellCount_ = 0;
};

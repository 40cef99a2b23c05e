#pragma once
// The map list of the level choice: one cell for every map of the level table, copied from the
// template cell and laid out in pages of the page scroller, so adding a map to the table adds
// its cell. Pages turn by a drag (mouse or touch), the arrow buttons, or the left and right
// arrow keys; the page label says where the player is.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class LevelScrollInit : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cellTemplate;  // inactive; carries a LevelScrollViewCell
  engine::Ref<engine::RectTransform> pages;      // the scroller's content
  engine::Ref<engine::PageScrollView> scrollView;
  engine::Ref<engine::Button> previous;
  engine::Ref<engine::Button> next;
  engine::Ref<engine::Text> pageLabel;
  int cellsPerPage = 5;
  float spacing = 8.f;  // between cells, in canvas units

  void Awake() override;
  void Update() override;

  int CellCount() const { return cellCount_; }

 private:
  engine::RectTransform& AddPage(int page, engine::Vector2 size);
  void AddCell(engine::RectTransform& page, int index, int slot);
  void PreviousPage();
  void NextPage();

  int cellCount_ = 0;
  int shownPage_ = -1;
};

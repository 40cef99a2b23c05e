/*
 * Builds the map list once, in Awake: it counts the keys of the level table, then lets the page
 * turner call AddCell for the cells and place them on its pages. AddCell copies the template and
 * gives the copy's components their map, by index for the toggle and by key for the picture and
 * name.
 */
#include "game/frontend/LevelScrollInit.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Report.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/ChooseLevelToggle.h"
#include "game/frontend/LevelChoiceKeys.h"
#include "game/frontend/LevelScrollViewCell.h"
#include "game/frontend/MapClick.h"

namespace {

// Counts up to the first empty key, which is the one past the last row: 25 rows give 25.
int LevelCount() {
  int count = 0;
  while (!LevelKeyAt(count).empty()) ++count;
  return count;
}

}  // namespace

void LevelScrollInit::Awake() {
  engine::PageTurner* pages = turner.Get();
  if (!cellTemplate || !pages) {
    engine::Report(*this).Error("lacks its template cell or page turner, so no maps are shown");
    return;
  }
  // cellCount_ stays 0 unless Fill reports success.
  if (pages->Fill(LevelCount(), cellsPerPage, 1, spacing,
                  [this](int index, engine::Transform& page) { return AddCell(index, page); }))
    cellCount_ = LevelCount();
}

engine::RectTransform* LevelScrollInit::AddCell(int index, engine::Transform& page) {
  const std::string_view key = LevelKeyAt(index);
  // The template is inactive, so the copy can be given its index, key and picture number before it
  // is switched on at the end.
  engine::GameObject& cell = engine::Instantiate(*cellTemplate, &page);
  cell.SetName(std::string(key));
  if (auto* choice = cell.GetComponent<ChooseLevelToggle>()) {
    choice->list = ChoiceListKind::Level;
    choice->index = index;
  }
  // The first map is the one chosen when the menu opens.
  if (auto* toggle = cell.GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(index == 0);
  if (auto* view = cell.GetComponent<LevelScrollViewCell>()) view->UpdateContent(key);
  // The cell's view button opens the single-map view on its map, whose pictures are in table order.
  if (auto* tile = cell.GetComponentInChildren<MapClick>(true)) {
    tile->Levelname = std::string(key);
    // Picture numbers start at 1, so the map at index 0 gets 1.
    tile->noid = index + 1;
  }
  cell.SetActive(true);
  return cell.GetComponent<engine::RectTransform>();
}

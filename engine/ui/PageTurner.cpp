/*
 * Connects buttons, arrow keys and a label to a PageScrollView, and builds the page objects it
 * scrolls through. Clicks and keys both pass through PreviousPage and NextPage, while Update
 * compares the view's page and count with those last shown and refreshes the controls on a
 * difference. That way a page turned by a drag, or pages added by Fill, reach the label without
 * any event.
 */
#include "engine/ui/PageTurner.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void PageTurner::Awake() {
  scroll_ = GetGameObject().GetComponent<PageScrollView>();
  if (!scroll_) Report(*this).Error("the page turner needs a PageScrollView on its object");
  // Both buttons are read here once; the label is read whenever Update refreshes it.
  ListenToClicks(previous_, Delegate<void()>::Bind<&PageTurner::PreviousPage>(this));
  ListenToClicks(next_, Delegate<void()>::Bind<&PageTurner::NextPage>(this));
}

bool PageTurner::Fill(int count, int columns, int rows, float spacing, const MakeCell& make) {
  const ScrollRect* scroll = GetGameObject().GetComponent<ScrollRect>();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  const auto* view = GetGameObject().GetComponent<RectTransform>();
  if (!content || !view || columns < 1 || rows < 1) {
    Report(*this).Error("has no scroll content, view or grid to lay its pages out in");
    return false;
  }
  const int perPage = columns * rows;
  // Rounds up: 7 cells in a grid of 3 by 2 give (7 + 5) / 6 = 2 pages. No cells give no pages, and
  // Fill still returns true.
  const int pageCount = (count + perPage - 1) / perPage;
  const Vector2 pageSize = view->SizeDelta();
  // The gaps come off before the division: 3 columns with spacing 10 on a page 320 wide get (320 -
  // 20) / 3 = 100 each, and start at 0, 110 and 220.
  const Vector2 cellSize{(pageSize.x - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns),
                         (pageSize.y - spacing * static_cast<float>(rows - 1)) / static_cast<float>(rows)};
  // Anchored to the parent's left edge and stretched over its full height, so only the width is
  // given; the pages below are set up the same way.
  content->SetAnchors({0.f, 0.f}, {0.f, 1.f});
  content->SetPivot({0.f, 0.5f});
  content->SetAnchoredPosition({0.f, 0.f});
  content->SetSizeDelta({pageSize.x * static_cast<float>(pageCount), 0.f});
  for (int page = 0; page < pageCount; ++page) {
    GameObject& object = GameObject::Create(fmt::format("Page{}", page + 1));
    object.GetTransform().SetParent(&content->GetTransform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {0.f, 1.f});
    rect.SetPivot({0.f, 0.5f});
    rect.SetAnchoredPosition({pageSize.x * static_cast<float>(page), 0.f});
    rect.SetSizeDelta({pageSize.x, 0.f});
    // The second condition ends the last page early when the cells run out.
    for (int slot = 0; slot < perPage && page * perPage + slot < count; ++slot) {
      RectTransform* cell = make(page * perPage + slot, object.GetTransform());
      if (!cell) continue;
      const int column = slot % columns, row = slot / columns;
      // Cells hang from the page's top-left corner, so rows go down as negative y. Slot 4 of 3
      // columns is column 1, row 1.
      cell->SetAnchors({0.f, 1.f}, {0.f, 1.f});
      cell->SetPivot({0.f, 1.f});
      cell->SetAnchoredPosition({static_cast<float>(column) * (cellSize.x + spacing),
                                 -static_cast<float>(row) * (cellSize.y + spacing)});
      cell->SetSizeDelta(cellSize);
    }
  }
  return true;
}

void PageTurner::PreviousPage() {
  if (PageScrollView* scroll = scroll_.Get()) scroll->PreviousPage();
}

void PageTurner::NextPage() {
  if (PageScrollView* scroll = scroll_.Get()) scroll->NextPage();
}

void PageTurner::Update() {
  PageScrollView* scroll = scroll_.Get();
  if (!scroll) return;
  if (Input::GetKeyDown(KeyCode::LeftArrow)) PreviousPage();
  if (Input::GetKeyDown(KeyCode::RightArrow)) NextPage();
  const int page = scroll->CurrentPage(), count = scroll->PageCount();
  // The shown values start at -1, which no real page or count equals, so the first Update with a
  // view fills the controls in.
  if (page == shownPage_ && count == shownCount_) return;
  shownPage_ = page;
  shownCount_ = count;
  if (Text* label = label_.Get()) label->SetText(count > 0 ? fmt::format("{} / {}", page + 1, count) : std::string());
  if (Button* button = previous_.Get()) button->SetInteractable(page > 0);
  if (Button* button = next_.Get()) button->SetInteractable(page + 1 < count);
}

}  // namespace engine

#include "game/frontend/LevelScrollInit.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Report.h"
#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/ChooseLevelToggle.h"
#include "game/frontend/LevelChoiceKeys.h"
#include "game/frontend/LevelScrollViewCell.h"

namespace {

int LevelCount() {
  int count = 0;
  while (!LevelKeyAt(count).empty()) ++count;
  return count;
}

}  // namespace

void LevelScrollInit::Awake() {
  const engine::GameObject* prototype = cellTemplate.Get();
  engine::RectTransform* content = pages.Get();
  const auto* view = scrollView ? scrollView->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!prototype || !content || !view || cellsPerPage < 1) {
    engine::Report(*this).Error("lacks its template cell, pages or scroll view, so no maps are shown");
    return;
  }
  cellCount_ = LevelCount();
  const int pageCount = (cellCount_ + cellsPerPage - 1) / cellsPerPage;
  const engine::Vector2 pageSize{view->SizeDelta().x, 0.f};
  content->SetAnchors({0.f, 0.f}, {0.f, 1.f});
  content->SetPivot({0.f, 0.5f});
  content->SetAnchoredPosition({0.f, 0.f});
  content->SetSizeDelta({pageSize.x * static_cast<float>(pageCount), 0.f});
  for (int page = 0; page < pageCount; ++page) {
    engine::RectTransform& pageRect = AddPage(page, pageSize);
    for (int slot = 0; slot < cellsPerPage && page * cellsPerPage + slot < cellCount_; ++slot)
      AddCell(pageRect, page * cellsPerPage + slot, slot);
  }
  if (engine::Button* button = previous.Get())
    button->onClick.AddListener(engine::Delegate<void()>::Bind<&LevelScrollInit::PreviousPage>(this));
  if (engine::Button* button = next.Get())
    button->onClick.AddListener(engine::Delegate<void()>::Bind<&LevelScrollInit::NextPage>(this));
}

engine::RectTransform& LevelScrollInit::AddPage(int page, engine::Vector2 size) {
  engine::GameObject& object = engine::GameObject::Create(fmt::format("Page{}", page + 1));
  object.GetTransform().SetParent(&pages->GetTransform(), false);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchors({0.f, 0.f}, {0.f, 1.f});
  rect.SetPivot({0.f, 0.5f});
  rect.SetAnchoredPosition({size.x * static_cast<float>(page), 0.f});
  rect.SetSizeDelta(size);
  return rect;
}

void LevelScrollInit::AddCell(engine::RectTransform& page, int index, int slot) {
  const std::string_view key = LevelKeyAt(index);
  engine::GameObject& cell = engine::Instantiate(*cellTemplate, &page.GetTransform());
  cell.SetName(std::string(key));
  if (auto* rect = cell.GetComponent<engine::RectTransform>()) {
    const float width =
        (page.SizeDelta().x - spacing * static_cast<float>(cellsPerPage - 1)) / static_cast<float>(cellsPerPage);
    rect->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    rect->SetPivot({0.f, 0.5f});
    rect->SetAnchoredPosition({static_cast<float>(slot) * (width + spacing), 0.f});
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
  if (auto* choice = cell.GetComponent<ChooseLevelToggle>()) {
    choice->list = ChoiceListKind::Level;
    choice->index = index;
  }
  // The first map is the one chosen when the menu opens.
  if (auto* toggle = cell.GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(index == 0);
  if (auto* view = cell.GetComponent<LevelScrollViewCell>()) view->UpdateContent(key);
  cell.SetActive(true);
}

void LevelScrollInit::PreviousPage() {
  if (engine::PageScrollView* scroll = scrollView.Get()) scroll->PreviousPage();
}

void LevelScrollInit::NextPage() {
  if (engine::PageScrollView* scroll = scrollView.Get()) scroll->NextPage();
}

void LevelScrollInit::Update() {
  engine::PageScrollView* scroll = scrollView.Get();
  if (!scroll) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) PreviousPage();
  if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) NextPage();
  const int page = scroll->CurrentPage();
  if (page == shownPage_) return;
  shownPage_ = page;
  if (engine::Text* label = pageLabel.Get()) label->SetText(fmt::format("{} / {}", page + 1, scroll->PageCount()));
  if (engine::Button* button = previous.Get()) button->SetInteractable(page > 0);
  if (engine::Button* button = next.Get()) button->SetInteractable(page + 1 < scroll->PageCount());
}

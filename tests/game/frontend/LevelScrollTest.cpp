// The level choice's map list: a cell for every map of the table, in pages that turn, each
// named from the localisation terms with its own picture, and choosing one is choosing its map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "FrontendTest.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/PageTurner.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiClick.h"
#include "game/economy/StoreManager.h"
#include "game/frontend/ChooseLevelManager.h"
#include "game/frontend/ChooseLevelToggle.h"
#include "game/frontend/LevelChoiceKeys.h"
#include "game/frontend/LevelScrollInit.h"
#include "game/frontend/LevelScrollViewCell.h"
#include "game/frontend/RegisterFrontendComponents.h"
#include "game/localization/ScriptLocalization.h"
#include "tests/support/LogCapture.h"

namespace frontend_test {
namespace {

// Builds the map list as the menu would, by copying one template cell for each key of the level
// table, and then finds the copies by their path in the scene. SetUp supplies what the copies
// depend on: registered components, loaded localisation terms, a store and a ChooseLevelManager. A
// choice travels from a cell's Toggle through its ChooseLevelToggle to the manager, which writes
// the session. Tests call MakeList first, since it also sets the scroll, button and label pointers
// they use.
class LevelScrollTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    // The cells are copies of the template, made through the registered fields.
    static const bool registered = [] {
      // The registry is one shared instance that outlives each test, so the static initialiser
      // fills it once per process.
      auto& registry = engine::ComponentRegistry::Instance();
      engine::RegisterUiComponents(registry);
      RegisterFrontendComponents(registry);
      return true;
    }();
    (void)registered;
    // The variable HORROR_CONTENT_DIR must be set before these tests run; the real terms are
    // loaded so that a map without a name is noticed.
    engine::Localization::Load(std::filesystem::path(std::getenv("HORROR_CONTENT_DIR")) / "localization");
    OpenScreen();
    engine::GameObject& store = engine::GameObject::Create("Store");
    store_ = &store.AddComponent<StoreManager>();
    engine::GameObject& manager = engine::GameObject::Create("ChooseLevelManager");
    manager_ = &manager.AddComponent<ChooseLevelManager>();
    manager_->store = &store;
  }

  void TearDown() override {
    // The terms are global too, and are dropped here so that they do not reach the next test.
    engine::Localization::Clear();
    FrontendTest::TearDown();
  }

  engine::GameObject& MakeTemplate(engine::ToggleGroup& group) {
    engine::GameObject& cell = engine::GameObject::Create("Template");
    // The template is a pattern and stays hidden; the list has to switch each copy on, which the
    // cell test checks.
    cell.SetActive(false);
    cell.AddComponent<engine::RectTransform>().SetSizeDelta({100.f, 80.f});
    // The copies carry this group along, which is what makes them exclude one another.
    cell.AddComponent<engine::Toggle>().SetGroup(&group);
    cell.AddComponent<ChooseLevelToggle>();
    auto& view = cell.AddComponent<LevelScrollViewCell>();
    engine::GameObject& picture = engine::GameObject::Create("Picture");
    // The picture and the label must be children of the cell, so that copying it copies them and
    // the view's two fields can point into the copy.
    picture.GetTransform().SetParent(&cell.GetTransform(), false);
    view.image = &picture.AddComponent<engine::Image>();
    engine::GameObject& label = engine::GameObject::Create("Label");
    label.GetTransform().SetParent(&cell.GetTransform(), false);
    view.label = &label.AddComponent<engine::Text>();
    return cell;
  }

  // The list as the menu holds it: five cells a page in a 540-unit view.
  LevelScrollInit& MakeList(bool withTemplate = true) {
    engine::GameObject& maps = engine::GameObject::Create("Maps");
    maps.SetActive(false);
    // Five cells of 100 units take 500 of the 540; a sixth would not fit, hence five a page.
    maps.AddComponent<engine::RectTransform>().SetSizeDelta({540.f, 100.f});
    auto& scroll = maps.AddComponent<engine::ScrollRect>();
    scroll_ = &maps.AddComponent<engine::PageScrollView>();
    // With no snap time a page turn is complete within the single frame that the tests allow.
    scroll_->SetSnapDuration(0.f);
    engine::GameObject& pages = engine::GameObject::Create("Pages");
    pages.GetTransform().SetParent(&maps.GetTransform(), false);
    scroll.SetContent(&pages.AddComponent<engine::RectTransform>());
    scroll.SetVertical(false);
    auto& group = maps.AddComponent<engine::ToggleGroup>();
    auto& turner = maps.AddComponent<engine::PageTurner>();
    next_ = &MakeButton("Next");
    pageLabel_ = &MakeText("Page");
    // There is no button for turning back: the turner must work with that control left null.
    turner.SetControls(nullptr, next_, pageLabel_);
    auto& list = maps.AddComponent<LevelScrollInit>();
    if (withTemplate) list.cellTemplate = &MakeTemplate(group);
    list.turner = &turner;
    maps.SetActive(true);
    Frames(1);
    return list;
  }

  // Pages are numbered from 1 in the scene, so a map at index 12 is looked up under Page3, as 12 /
  // 5 + 1 = 3.
  static engine::GameObject* Cell(int page, const char* key) {
    return engine::GameObject::Find(std::string("Maps/Pages/Page") + std::to_string(page) + "/" + key);
  }

  StoreManager* store_ = nullptr;
  ChooseLevelManager* manager_ = nullptr;
  engine::PageScrollView* scroll_ = nullptr;
  engine::Button* next_ = nullptr;
  engine::Text* pageLabel_ = nullptr;
};

TEST_F(LevelScrollTest, EveryMapOfTheTableHasACellInTableOrderFivePerPage) {
  const LevelScrollInit& list = MakeList();
  int maps = 0;
  while (!LevelKeyAt(maps).empty()) ++maps;
  EXPECT_EQ(list.CellCount(), maps);
  // Adding 4 before dividing rounds up: 25 maps give 29 / 5 = 5 pages, and a 26th would open a
  // sixth.
  EXPECT_EQ(scroll_->PageCount(), (maps + 4) / 5);
  for (int index = 0; index < maps; ++index) {
    const std::string key(LevelKeyAt(index));
    const engine::GameObject* cell = Cell(index / 5 + 1, key.c_str());
    ASSERT_NE(cell, nullptr) << key;
    EXPECT_TRUE(cell->ActiveSelf()) << key;
    EXPECT_EQ(cell->GetComponent<ChooseLevelToggle>()->index, index) << key;
    const auto* view = cell->GetComponent<LevelScrollViewCell>();
    EXPECT_EQ(view->image->Sprite(), "map_" + key);
    // Checked separately because the comparison below asks the same lookup on both sides and would
    // also pass for a missing term.
    EXPECT_TRUE(engine::Localization::HasTranslation("LevelName" + key)) << key << " has no name in the terms";
    EXPECT_EQ(view->label->GetText(), ScriptLocalization::Get("LevelName" + key));
  }
  EXPECT_TRUE(Cell(1, "MANSION")->GetComponent<engine::Toggle>()->IsOn()) << "the Mansion is chosen at first";
  EXPECT_FALSE(Cell(3, "oldcity")->GetComponent<engine::Toggle>()->IsOn());
}

TEST_F(LevelScrollTest, PagesTurnAndTheLabelSaysWhere) {
  MakeList();
  EXPECT_EQ(pageLabel_->GetText(), "1 / 5");
  next_->onClick.Invoke();
  next_->onClick.Invoke();
  Frames(1);
  // CurrentPage counts from 0 and the label from 1, so two turns give page 2 and the text "3 / 5".
  EXPECT_EQ(scroll_->CurrentPage(), 2);
  EXPECT_EQ(pageLabel_->GetText(), "3 / 5");
  next_->onClick.Invoke();
  next_->onClick.Invoke();
  // Two more turns reach the last page, index 4; this third one must change nothing and finds the
  // button disabled afterwards.
  next_->onClick.Invoke();  // past the last page
  Frames(1);
  EXPECT_EQ(pageLabel_->GetText(), "5 / 5");
  EXPECT_FALSE(next_->IsInteractable());
}

TEST_F(LevelScrollTest, ChoosingACellChoosesItsMapAndALockedOneKeepsTheLastPlayable) {
  MakeList();
  store_->buy[26] = true;  // the old city, bought
  // The toggle is switched, not the manager, so the whole path from cell to session is exercised.
  Cell(3, "oldcity")->GetComponent<engine::Toggle>()->SetIsOn(true);
  EXPECT_EQ(manager_->lastChosenLevelName, "oldcity");
  EXPECT_EQ(GameSession::level, Level::oldcity);
  EXPECT_FALSE(Cell(1, "MANSION")->GetComponent<engine::Toggle>()->IsOn()) << "one map at a time";

  // This map is not bought: its name is remembered, but the session keeps the old city and Play is
  // withdrawn.
  Cell(3, "MilitaryDistrict")->GetComponent<engine::Toggle>()->SetIsOn(true);
  EXPECT_EQ(manager_->lastChosenLevelName, "MilitaryDistrict");
  EXPECT_EQ(GameSession::level, Level::oldcity);
  EXPECT_FALSE(manager_->IsPlayAvailable());
}

TEST_F(LevelScrollTest, AListWithoutItsTemplateSaysSoAndShowsNothing) {
  // The capture must exist before the list is built, because the error is logged while the list
  // wakes.
  engine::testing::LogCapture log;
  const LevelScrollInit& list = MakeList(false);
  EXPECT_EQ(list.CellCount(), 0);
  EXPECT_EQ(scroll_->PageCount(), 0);
  // One error for the whole list, not one per map; the assertion also protects the access to the
  // first entry.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("template"), std::string::npos);
}

}  // namespace
}  // namespace frontend_test

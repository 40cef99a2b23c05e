// The store window as the menu builds it: a row for every product coins buy, each told its
// product, name and picture; what each kind of product is; the collection tasks; and coins
// given at start paid in once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EconomyTest.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/PageTurner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/ScrollRect.h"
#include "game/economy/CoinPriceTable.h"
#include "game/economy/RegisterEconomyComponents.h"
#include "game/economy/StoreButtonBuyWithCoins.h"
#include "game/economy/StoreProducts.h"
#include "game/economy/StoreRowList.h"
#include "game/economy/StoreRowView.h"

namespace economy_test {
namespace {

// Builds a store window by hand: a hidden template row, a list that copies it for each product,
// and pages that hold the copies. Tests that only need the store itself skip BuildWindow, and
// scroll_ stays null for them.
class StoreWindowTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // The rows are copies of the template, made through the registered fields.
    static const bool registered = [] {
      // The registry is shared by the whole process, while SetUp runs before each test.
      // Initialising a local static happens once, so the types are registered a single time.
      auto& registry = engine::ComponentRegistry::Instance();
      engine::RegisterUiComponents(registry);
      RegisterEconomyComponents(registry);
      return true;
    }();
    (void)registered;
  }

  static engine::GameObject& Child(const char* name, engine::GameObject& parent) {
    auto& object = engine::GameObject::Create(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    // Each child gets its RectTransform here, and BuildWindow fetches the one of "Pages" to use as
    // scroll content.
    object.AddComponent<engine::RectTransform>();
    return object;
  }

  // Two columns of four rows a page, as the menu has them.
  void BuildWindow() {
    auto& rows = engine::GameObject::Create("Rows");
    // Kept inactive until the wiring is done, because the list needs its template and page turner
    // when it wakes.
    rows.SetActive(false);
    rows.AddComponent<engine::RectTransform>().SetSizeDelta({740.f, 340.f});
    auto& scroll = rows.AddComponent<engine::ScrollRect>();
    scroll.SetVertical(false);
    scroll.SetContent(Child("Pages", rows).GetComponent<engine::RectTransform>());
    scroll_ = &rows.AddComponent<engine::PageScrollView>();
    auto& turner = rows.AddComponent<engine::PageTurner>();
    auto& row = Child("Template", rows);
    // The template stays inactive after its parent wakes, so it does not show up as a row of its
    // own.
    row.SetActive(false);
    auto& view = row.AddComponent<StoreRowView>();
    view.title = &Child("Title", row).AddComponent<engine::Text>();
    view.picture = &Child("Picture", row).AddComponent<engine::Image>();
    auto& coins = Child("BuyWithCoins", row);
    coins.AddComponent<engine::Button>();
    // No product is set on the template; the list has to give each copy its own, for the view as
    // well as for the button.
    coins.AddComponent<StoreButtonBuyWithCoins>().coinLabel = &Child("Price", coins).AddComponent<engine::Text>();
    view.buyWithCoinsButton = &coins;
    auto& list = rows.AddComponent<StoreRowList>();
    list.rowTemplate = &row;
    list.turner = &turner;
    // Wakes the finished window; the rows are looked at after the frame that follows.
    rows.SetActive(true);
    Frames(1);
  }

  engine::PageScrollView* scroll_ = nullptr;
};

TEST_F(StoreWindowTest, EveryProductCoinsBuyHasOneRowThatShowsAndBuysIt) {
  LoadMenu();
  BuildWindow();
  const auto products = StoreRowList::Products();
  std::set<std::string> priced;
  for (const CoinPrice& price : CoinPrices()) priced.emplace(price.id);
  // Sets ignore order and repeats, so this only shows that both sides name the same products. The
  // size check after it catches a product listed twice.
  EXPECT_EQ(std::set<std::string>(products.begin(), products.end()), priced);
  EXPECT_EQ(products.size(), priced.size()) << "no product twice";
  EXPECT_EQ(products.front(), "charlie") << "the older products first";
  // Rounds up to whole pages of eight: 16 products need (16 + 7) / 8 = 2 pages, 17 need 3.
  EXPECT_EQ(scroll_->PageCount(), static_cast<int>((products.size() + 7) / 8));
  for (size_t index = 0; index < products.size(); ++index) {
    const std::string& product = products[index];
    // Pages are numbered from 1 and each row is named after its product: index 7 is on Page1,
    // index 8 on Page2.
    const auto* row = engine::GameObject::Find("Rows/Pages/Page" + std::to_string(index / 8 + 1) + "/" + product);
    ASSERT_NE(row, nullptr) << product;
    const auto* view = row->GetComponent<StoreRowView>();
    EXPECT_EQ(view->product, product);
    EXPECT_EQ(view->picture->Sprite(), PictureOfProduct(product, FindCoinPrice(product)->flag));
    const auto* coins = row->GetComponentInChildren<StoreButtonBuyWithCoins>();
    EXPECT_EQ(coins->product, product);
    EXPECT_EQ(coins->coinLabel->GetText(), std::to_string(FindCoinPrice(product)->price)) << product;
  }
}

TEST_F(StoreWindowTest, EachProductIsShownAsItsKindWithItsPicture) {
  struct Case {
    const char* product;
    StoreProductKind kind;
    const char* picture;
  };
  // Maps have a picture each, while the other kinds share one per kind. The picture's name is not
  // always the prefix plus the id: forest gives map_FOREST, but Map7 gives map_Map7.
  const Case cases[] = {
      {"forest", StoreProductKind::Map, "map_FOREST"},
      {"tovis.hospital", StoreProductKind::Map, "map_HOSPITAL"},
      {"oldcity", StoreProductKind::Map, "map_oldcity"},
      {"Map7", StoreProductKind::Map, "map_Map7"},
      {"dog", StoreProductKind::Monster, "store_monster"},
      {"Enemy_C6", StoreProductKind::Monster, "store_monster"},
      {"sandbox", StoreProductKind::Monster, "store_monster"},
      {"endless", StoreProductKind::Mode, "store_mode"},
      {"Knight", StoreProductKind::Character, "store_character"},
      {"Radar", StoreProductKind::Tool, "store_tool"},
  };
  for (const Case& c : cases) {
    const auto price = FindCoinPrice(c.product);
    // Fatal, because the checks below read the flag out of the price.
    ASSERT_TRUE(price) << c.product;
    EXPECT_EQ(KindOfProduct(c.product, price->flag), c.kind) << c.product;
    EXPECT_EQ(PictureOfProduct(c.product, price->flag), c.picture);
  }
}

TEST_F(StoreWindowTest, MoreThanNineOwnedOfAKindCompletesItsCollectionTask) {
  UseMemoryStorage();
  LoadMenu();
  StoreManager& store = Store();
  // Both lists hold ten flags, replacing the store's own, so the counts do not depend on the real
  // product range. They are set before any time passes, ahead of the count.
  store.monsterFlags = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  store.mapFlags = {0, 1, 2, 14, 17, 18, 19, 20, 21, 22};
  for (int flag : store.monsterFlags) store.map(flag);
  // Flag 22 is left out on purpose, which puts the maps at nine, right on the limit, while the
  // monsters reach ten.
  for (int flag : {0, 1, 2, 14, 17, 18, 19, 20, 21}) store.map(flag);  // nine maps
  Frames(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Task9", 0), 0) << "counted 0.3 s after the store starts";
  // Moves past the 0.3 second mark at which the store counts.
  Seconds(0.4);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Task9", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Task10", 0), 0) << "nine maps are not more than nine";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Task11", 0), 0);
}

TEST_F(StoreWindowTest, CoinsGivenAtStartArePaidInOnce) {
  SetStoredCoins(40);
  // Both amounts are in place before the menu loads, as loading is what pays the gift: 40 + 600 =
  // 640.
  GameSession::giftedCoins = 600;
  LoadMenu();
  EXPECT_EQ(Wallet().GetCoinsAvailable(), 640);
  EXPECT_EQ(StoredCoins(), 640);
  // The gift is set back to 0 once paid, so it cannot be added a second time.
  EXPECT_EQ(GameSession::giftedCoins, 0);
  Restart();
  EXPECT_EQ(Wallet().GetCoinsAvailable(), 640) << "not again at the next menu";
}

}  // namespace
}  // namespace economy_test

/*
 * Runs the store's rows against the live wallet and store: builds the widgets, changes the
 * balance, presses coin buttons, and reads back which widgets are active. OpenMenu fills rows_
 * with the widgets of each store row, and the tests look products up there, so it has to run
 * before a lookup. Purchases show up in three places that are compared: the row's widgets, the
 * StoreManager flags and the GameSession flags. Several tests then call Restart and OpenMenu
 * again, so that freshly built rows have to show what was saved.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EconomyTest.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "game/economy/CoinPriceTable.h"
#include "game/economy/StoreButtonBuyWithCoins.h"
#include "game/economy/StoreRowTable.h"
#include "game/economy/StoreRowView.h"

namespace economy_test {
namespace {

// The widgets of one store row.
struct RowWidgets {
  // These pointers only refer to objects that the engine creates. mapIcon stays null when the row
  // definition has none; coinButton, priceLabel and coinIcon are null together when the product
  // has no coin price, so check them before use.
  engine::GameObject* padlock = nullptr;
  engine::GameObject* buy = nullptr;
  engine::GameObject* unlocked = nullptr;
  engine::GameObject* mapIcon = nullptr;
  engine::GameObject* coinButton = nullptr;  // rows that coins buy
  engine::Text* priceLabel = nullptr;
  engine::Image* coinIcon = nullptr;
};

// The menu with its store window: one row for every row of the store, laid out in a grid so
// that each coin button can be pressed like a finger would.
class MenuStoreTest : public EconomyTest {
 protected:
  void OpenMenu() {
    LoadMenu();
    // Drops the pointers of an earlier build, so that a lookup after a second OpenMenu can only
    // reach the widgets of the new rows.
    rows_.clear();
    auto& canvas = engine::GameObject::Create("StoreCanvas");
    canvas.AddComponent<engine::Canvas>();
    Store().storeCanvas = &canvas;
    int cell = 0;
    for (const StoreRowDef& def : StoreRowDefs()) {
      const engine::Vector2 at{10.f + static_cast<float>(cell % 16) * 118.f, 10.f + static_cast<float>(cell / 16) * 84.f};
      ++cell;
      rows_[std::string(def.product)] = BuildRow(canvas, def, at);
    }
    Frames(1);
  }

  // The row is made asleep and woken once wired, as a scene load does.
  RowWidgets BuildRow(engine::GameObject& canvas, const StoreRowDef& def, engine::Vector2 at) {
    RowWidgets w;
    auto& row = Element(std::string(def.product), canvas, at, {110.f, 76.f});
    row.SetActive(false);
    auto& view = row.AddComponent<StoreRowView>();
    view.product = std::string(def.product);
    view.padlock = w.padlock = &Element("Padlock", row, {0.f, 40.f}, {30.f, 30.f});
    view.buyButton = w.buy = &Element("Buy", row, {40.f, 40.f}, {30.f, 30.f});
    view.unlockedLabel = w.unlocked = &Element("Unlocked", row, {80.f, 40.f}, {30.f, 30.f});
    // A definition with map icon 3 gets a child named MapIcon3. The double assignment hands the
    // same object to the view and to the test.
    if (def.mapIcon) view.mapIcon = w.mapIcon = &Element("MapIcon" + std::to_string(*def.mapIcon), row, {0.f, 72.f}, {4.f, 4.f});
    // Only products in the coin price table get a coin button; the other rows can be unlocked here
    // just through bundles or store entries.
    if (FindCoinPrice(def.product)) {
      auto& button = Element("Coins", row, {0.f, 0.f}, {110.f, 36.f});
      auto& image = button.AddComponent<engine::Image>();
      auto& control = button.AddComponent<engine::Button>();
      control.SetTargetGraphic(&image);
      auto& buyWithCoins = button.AddComponent<StoreButtonBuyWithCoins>();
      buyWithCoins.product = std::string(def.product);
      // The label takes the first 80 units of the 110 wide button and the icon the remaining 30.
      buyWithCoins.coinLabel = w.priceLabel = &Element("Label", button, {0.f, 0.f}, {80.f, 36.f}).AddComponent<engine::Text>();
      buyWithCoins.coinImage = w.coinIcon = &Element("Icon", button, {80.f, 0.f}, {30.f, 36.f}).AddComponent<engine::Image>();
      view.buyWithCoinsButton = w.coinButton = &button;
    }
    // Waking comes last: the view and the coin button then start with their product, labels and
    // images already set.
    row.SetActive(true);
    return w;
  }

  // Both anchors and the pivot sit at zero, so the position is a plain offset from the parent's
  // corner and the size delta is the whole size. BuildRow's layout numbers depend on this.
  static engine::GameObject& Element(std::string name, engine::GameObject& parent, engine::Vector2 at,
                                     engine::Vector2 size) {
    auto& object = engine::GameObject::Create(std::move(name));
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect.SetPivot({0.f, 0.f});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return object;
  }

  // The padlock and the buy button must be on exactly when the unlocked label is off, and the
  // optional widgets follow the padlock. An unknown product makes at() throw instead of adding an
  // empty entry.
  void ExpectShownUnlocked(const std::string& product, bool unlocked) {
    SCOPED_TRACE(product + (unlocked ? " unlocked" : " locked"));
    const RowWidgets& w = rows_.at(product);
    EXPECT_EQ(w.padlock->ActiveSelf(), !unlocked);
    EXPECT_EQ(w.buy->ActiveSelf(), !unlocked);
    EXPECT_EQ(w.unlocked->ActiveSelf(), unlocked);
    if (w.coinButton) {
      EXPECT_EQ(w.coinButton->ActiveSelf(), !unlocked);
    }
    if (w.mapIcon) {
      EXPECT_EQ(w.mapIcon->ActiveSelf(), !unlocked);
    }
  }

  // Coins the way the game pays them, so every coin button hears of the new balance.
  void SetBalance(int coins) {
    // Only the difference is paid or spent: going from 499 to 500 adds 1 coin, going from 500 to
    // 499 spends 1. If the balance already matches, neither call is made.
    const int now = Wallet().GetCoinsAvailable();
    if (coins > now) Wallet().AddCoinsForwheel(coins - now);
    if (coins < now) Wallet().BuyProduct(now - coins);
  }

  std::map<std::string, RowWidgets> rows_;
};

// The GameSession flag each product also sets.
const std::map<std::string, std::optional<bool>*> kSessionFlags = {
    {"charlie", &GameSession::charlieUnlocked},   {"tovis.hospital", &GameSession::hospitalUnlocked},
    {"dog", &GameSession::dogUnlocked},           {"endless", &GameSession::endlessUnlocked},
    {"trickortreat", &GameSession::trickOrTreatUnlocked}, {"doubleenemy", &GameSession::doubleEnemyUnlocked},
    {"forest", &GameSession::fffffffff},          {"snow", &GameSession::snow},
    {"v2", &GameSession::hostpitalv2},
};

// Checks the store flag if the price names one, and the session flag if the table above lists the
// product. The session flag is an optional, so one that was never filled fails just as false does.
void ExpectOwned(const CoinPrice& price) {
  if (price.flag) {
    EXPECT_TRUE(StoreManager::Instance()->Has(*price.flag)) << "flag " << *price.flag;
  }
  if (auto session = kSessionFlags.find(std::string(price.id)); session != kSessionFlags.end()) {
    EXPECT_EQ(*session->second, true) << "GameSession flag";
  }
}

TEST_F(MenuStoreTest, EveryProductBuysThroughItsCoinButtonAndStaysBoughtAfterARestart) {
  OpenMenu();
  for (const CoinPrice& price : CoinPrices()) {
    SCOPED_TRACE(std::string(price.id));
    const RowWidgets& w = rows_.at(std::string(price.id));
    EXPECT_EQ(w.priceLabel->GetText(), std::to_string(price.price));
    ExpectShownUnlocked(std::string(price.id), false);

    // One coin short, so the press has to be refused. With Map1, which costs 500, this is a
    // balance of 499.
    SetBalance(price.price - 1);
    EXPECT_EQ(engine::UiClick(*w.coinButton).outcome, engine::UiClickOutcome::NotInteractable);
    EXPECT_EQ(w.coinIcon->GetColor(), StoreButtonBuyWithCoins::kGrey);

    SetBalance(price.price);
    EXPECT_EQ(w.coinIcon->GetColor(), StoreButtonBuyWithCoins::kHighlight);
    // Judged by what it did: the purchase itself greys the button before the press helper looks.
    engine::UiClick(*w.coinButton);
    // Exactly the price was in the wallet, so a purchase leaves 0. The fatal check stands before
    // back(), which needs at least one recorded product.
    ASSERT_EQ(Wallet().GetCoinsAvailable(), 0);
    EXPECT_EQ(watcher_->products.back(), price.id);
    Frames(1);
    ExpectShownUnlocked(std::string(price.id), true);
    ExpectOwned(price);
  }

  // The rows built after this have seen no purchase, so what they show as unlocked has to come
  // from saved data.
  Restart();
  OpenMenu();
  for (const CoinPrice& price : CoinPrices()) {
    SCOPED_TRACE(std::string(price.id) + " after the restart");
    ExpectShownUnlocked(std::string(price.id), true);
    ExpectOwned(price);
  }
  EXPECT_EQ(StoredCoins(), 0);
}

TEST_F(MenuStoreTest, ACoinButtonLightsUpTheMomentTheBalanceReachesItsPrice) {
  OpenMenu();
  SetBalance(499);
  const RowWidgets& map1 = rows_.at("Map1");
  auto* button = map1.coinButton->GetComponent<engine::Button>();
  EXPECT_FALSE(button->Interactable());
  EXPECT_EQ(map1.priceLabel->GetColor(), StoreButtonBuyWithCoins::kGrey);
  // Only the message is sent, with no wallet call, so the button has to act on the number it
  // receives.
  Messenger::Post(Messages::COINS, 500);
  EXPECT_TRUE(button->Interactable()) << "at once, not on the next frame";
  EXPECT_EQ(map1.priceLabel->GetColor(), StoreButtonBuyWithCoins::kHighlight);
  EXPECT_EQ(button->TargetGraphic()->GetColor(), engine::Color::White());
}

TEST_F(MenuStoreTest, ACoinButtonGreysItsOwnColourAndGivesItBack) {
  // A lone button is enough here, so OpenMenu and the rows are left out. The colour is set before
  // the object wakes, because the button has to remember that colour.
  LoadMenu();
  auto& object = engine::GameObject::Create("Buy");
  object.SetActive(false);
  auto& image = object.AddComponent<engine::Image>();
  image.SetColor({0.6f, 0.2f, 0.1f, 1.f});
  auto& button = object.AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  object.AddComponent<StoreButtonBuyWithCoins>().product = "Map1";
  object.SetActive(true);
  Messenger::Post(Messages::COINS, 10);
  // Grey is half of each colour channel with alpha kept: 0.6, 0.2, 0.1 turns into 0.3, 0.1, 0.05.
  EXPECT_EQ(image.GetColor(), (engine::Color{0.3f, 0.1f, 0.05f, 1.f}));
  Messenger::Post(Messages::COINS, 500);
  EXPECT_EQ(image.GetColor(), (engine::Color{0.6f, 0.2f, 0.1f, 1.f})) << "a red button stays red, not white";
}

TEST_F(MenuStoreTest, BundlesUnlockTheirRowsInTheNextFrame) {
  struct Case {
    int bundle;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {kFlagMapsBundle,
       {"maps bundle", "forest", "snow", "v2", "School", "MonsterHospital", "MonsterCastle", "DesertedForest",
        "OldVillage", "SkullsVillage", "TheNewHospital", "MilitaryDistrict", "dog"}},
      {kFlagMonstersBundle, {"monsters bundle", "Witch", "sceleton", "Sorcerer", "Demon", "Rat", "Freak", "Tovi", "charlie"}},
      {kFlagEverythingBundle,
       {"everything bundle", "tovis.hospital", "tovis.noads", "endless", "trickortreat", "doubleenemy"}},
  };
  OpenMenu();
  // Grows with each bundle, as nothing is wiped between cases. After the monsters bundle the map
  // rows must still be open while "endless" must still be locked.
  std::vector<std::string> unlocked;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows.front());
    ASSERT_TRUE(Store().map(c.bundle));  // as the gems store sets it
    Frames(1);
    unlocked.insert(unlocked.end(), c.rows.begin(), c.rows.end());
    // Goes through all rows, not just those of the bundle, so a bundle that unlocks too much fails
    // as well.
    for (const auto& [product, widgets] : rows_) {
      const bool expected = std::find(unlocked.begin(), unlocked.end(), product) != unlocked.end();
      ExpectShownUnlocked(product, expected);
    }
  }
  Restart();
  OpenMenu();
  for (const auto& product : unlocked) ExpectShownUnlocked(product, true);
}

TEST_F(MenuStoreTest, NoAdsHoldsInTheWindowThroughEitherPath) {
  for (bool throughTheStoreEntry : {true, false}) {
    SCOPED_TRACE(throughTheStoreEntry ? "store entry" : "enciphered flag");
    // Clears what the first path saved; otherwise the second would start out already owned.
    WipeData();
    Restart();
    OpenMenu();
    ExpectShownUnlocked("tovis.noads", false);
    if (throughTheStoreEntry)
      Store().noads();
    else
      Messenger::Post(Messages::PRODUCT_UNLOCKED, "tovis.noads");
    Frames(1);
    ExpectShownUnlocked("tovis.noads", true);
    EXPECT_TRUE(StoreManager::AdsAreOff());
    // Ads must stay off from saved data alone, whichever path bought them.
    Restart();
    OpenMenu();
    ExpectShownUnlocked("tovis.noads", true);
    EXPECT_TRUE(StoreManager::AdsAreOff());
  }
}

}  // namespace
}  // namespace economy_test

/*
 * Picks the store's products from the row table and has the page turner build one copy of the
 * template for each.
 */
#include "game/economy/StoreRowList.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Report.h"
#include "game/economy/CoinPriceTable.h"
#include "game/economy/StoreButtonBuyWithCoins.h"
#include "game/economy/StoreRowTable.h"
#include "game/economy/StoreRowView.h"

std::vector<std::string> StoreRowList::Products() {
  std::vector<std::string> products;
  const auto defs = StoreRowDefs();
  auto add = [&](const StoreRowDef& def) {
    // A row without a coin price is dropped, so positions in this list do not match row numbers in
    // the table.
    if (FindCoinPrice(def.product)) products.emplace_back(def.product);
  };
  // The named rows sit behind the 71 numbered ones in the table but are shown first, hence two
  // loops.
  for (size_t row = kNumberedStoreRows; row < defs.size(); ++row) add(defs[row]);
  for (size_t row = 0; row < kNumberedStoreRows; ++row) add(defs[row]);
  return products;
}

void StoreRowList::Awake() {
  engine::PageTurner* pages = turner.Get();
  if (!rowTemplate || !pages) {
    engine::Report(*this).Error("lacks its template row or page turner, so the store shows no products");
    return;
  }
  // Must be filled before Fill, whose callback indexes it.
  products_ = Products();
  pages->Fill(static_cast<int>(products_.size()), columns, rows, spacing,
              [this](int index, engine::Transform& page) { return AddRow(index, page); });
}

engine::RectTransform* StoreRowList::AddRow(int index, engine::Transform& page) {
  const std::string& product = products_[static_cast<size_t>(index)];
  engine::GameObject& row = engine::Instantiate(*rowTemplate, &page);
  row.SetName(product);
  if (auto* view = row.GetComponent<StoreRowView>()) view->product = product;
  for (StoreButtonBuyWithCoins* button : row.GetComponentsInChildren<StoreButtonBuyWithCoins>(true))
    button->product = product;
  // Activated last, once the view and the buttons know their product.
  row.SetActive(true);
  return row.GetComponent<engine::RectTransform>();
}

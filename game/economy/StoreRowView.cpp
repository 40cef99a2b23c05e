/*
 * Keeps one store row in step with the store: the picture is set at the start, the names after a
 * language change, and the lock state is compared every frame.
 */
#include "game/economy/StoreRowView.h"

#include "engine/core/Report.h"
#include "engine/text/Localization.h"
#include "game/economy/CoinPriceTable.h"
#include "game/economy/StoreManager.h"
#include "game/economy/StoreProducts.h"

namespace {

// Calls SetActive only on a real change, since this runs each frame; an unset object is skipped.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// Empty both for a product without a price and for a price without a flag.
std::optional<int> FlagOf(const std::string& product) {
  const auto price = FindCoinPrice(product);
  return price ? price->flag : std::nullopt;
}

}  // namespace

// The picture is chosen once, so the product must be set before this runs.
void StoreRowView::Start() {
  if (engine::Image* image = picture.Get()) image->SetSprite(PictureOfProduct(product, FlagOf(product)));
}

void StoreRowView::ShowNames() {
  namesRevision_ = engine::Localization::Revision();
  if (engine::Text* text = title.Get()) text->SetText(ProductName(product, FlagOf(product)));
  if (engine::Text* text = kind.Get()) text->SetText(ProductKindName(KindOfProduct(product, FlagOf(product))));
}

void StoreRowView::Update() {
  // Stands before the store check, so the names appear even while there is no store.
  if (namesRevision_ != engine::Localization::Revision()) ShowNames();
  StoreManager* store = StoreManager::Instance();
  if (!store) return;
  auto row = store->RowOf(product);
  // The objects keep their last state.
  if (!row) {
    engine::Report(*this).Once().Error("the row shows '{}', which the store has no row for", product);
    return;
  }
  Show(padlock, !row->unlocked);
  Show(buyButton, !row->unlocked);
  Show(buyWithCoinsButton, !row->unlocked);
  Show(unlockedLabel, row->unlocked);
  Show(mapIcon, !row->unlocked);
}

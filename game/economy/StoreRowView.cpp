#include "game/economy/StoreRowView.h"

#include "engine/core/Report.h"

#include "game/economy/StoreManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void StoreRowView::Update() {
  StoreManager* store = StoreManager::Instance();
  if (!store) return;
  auto row = store->RowOf(product);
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

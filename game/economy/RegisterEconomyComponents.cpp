/*
 * Binds the economy components to text names, each with the members that scene data can set.
 * Values that the components work out or receive while running are left out of the lists. A
 * field's string is what the data is matched by, so changing one cuts off scenes that use it,
 * while renaming only the C++ member does not.
 */
#include "game/economy/RegisterEconomyComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/EncryptedValuesManager.h"
#include "game/economy/ProgressBar.h"
#include "game/economy/StoreButtonBuyWithCoins.h"
#include "game/economy/StoreManager.h"
#include "game/economy/StoreRowList.h"
#include "game/economy/StoreRowView.h"

void RegisterEconomyComponents(engine::ComponentRegistry& registry) {
  registry.Register<CoinsManager>("CoinsManager")
      .Field("dailyStreakReward", &CoinsManager::dailyStreakReward)
      .Field("weeklyStreakReward", &CoinsManager::weeklyStreakReward)
      .Field("sassss", &CoinsManager::sassss);
  // It has no fields, since its state lives in the obscured store and in the flags of GameSession.
  registry.Register<EncryptedValuesManager>("EncryptedValuesManager");
  // The buy list set here is only a starting point: Load replaces it with the saved list and
  // lengthens it if needed. The members radar and ALLWIN are not fields because Start reads them
  // from the preferences.
  registry.Register<StoreManager>("StoreManager")
      .Field("buy", &StoreManager::buy)
      .Field("storeCanvas", &StoreManager::storeCanvas)
      .Field("closeButton", &StoreManager::closeButton)
      .Field("monsterFlags", &StoreManager::monsterFlags)
      .Field("mapFlags", &StoreManager::mapFlags)
      .Field("characterFlags", &StoreManager::characterFlags)
      .Field("startingPage", &StoreManager::startingPage);
  // A price given here lasts only if the product has no coin price, as Awake overwrites it
  // otherwise. The button may be left unset when it sits on the same object.
  registry.Register<StoreButtonBuyWithCoins>("StoreButtonBuyWithCoins")
      .Field("product", &StoreButtonBuyWithCoins::product)
      .Field("price", &StoreButtonBuyWithCoins::price)
      .Field("button", &StoreButtonBuyWithCoins::button)
      .Field("coinLabel", &StoreButtonBuyWithCoins::coinLabel)
      .Field("coinImage", &StoreButtonBuyWithCoins::coinImage);
  registry.Register<StoreRowView>("StoreRowView")
      .Field("product", &StoreRowView::product)
      .Field("padlock", &StoreRowView::padlock)
      .Field("buyButton", &StoreRowView::buyButton)
      .Field("buyWithCoinsButton", &StoreRowView::buyWithCoinsButton)
      .Field("unlockedLabel", &StoreRowView::unlockedLabel)
      .Field("mapIcon", &StoreRowView::mapIcon)
      .Field("title", &StoreRowView::title)
      .Field("kind", &StoreRowView::kind)
      .Field("picture", &StoreRowView::picture);
  registry.Register<StoreRowList>("StoreRowList")
      .Field("rowTemplate", &StoreRowList::rowTemplate)
      .Field("turner", &StoreRowList::turner)
      .Field("columns", &StoreRowList::columns)
      .Field("rows", &StoreRowList::rows)
      .Field("spacing", &StoreRowList::spacing);
  // The coin numbers are missing on purpose from the fields, because UpdateProgressBar supplies
  // both with each count-up.
  registry.Register<ProgressBar>("ProgressBar")
      .Field("progressBarLabel", &ProgressBar::progressBarLabel)
      .Field("progressBarUnlockNewFeatures", &ProgressBar::progressBarUnlockNewFeatures)
      .Field("onlyCoinsLeftLabel", &ProgressBar::onlyCoinsLeftLabel)
      .Field("youCanUnlockLabel", &ProgressBar::youCanUnlockLabel)
      .Field("goToStoreButton", &ProgressBar::goToStoreButton)
      .Field("localizationParams", &ProgressBar::localizationParams);
}

/*
 * Lets a tap leave the prison for the menu once the bags allow it, and records the escape first.
 */
#include "game/escape/DOOREXIT2.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/frontend/MyScenes.h"
#include "game/objective/MoneyBagsManager.h"

void DOOREXIT2::Register(engine::ComponentRegistry& registry) { registry.Register<DOOREXIT2>("DOOREXIT2"); }

void DOOREXIT2::Clicked() {
  InteractionEnd();
  const MoneyBagsManager* bags = MoneyBagsManager::Existing();
  if (left_ || !bags || !bags->CanEscape()) return;
  engine::PlayerPrefs::SetInt(kEscapedKey, 1);
  // Takes the load's result, so a load that reports failure leaves the door usable.
  left_ = engine::SceneManager::LoadScene(MyScenes::MENU_LOADER);
}

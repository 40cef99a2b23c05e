/*
 * Switches the level choice between the list of all maps and the view of a single one. Clicked
 * shows or hides the same few objects in both directions, with ddd and ALLmenu always opposite,
 * and keeps the ChooseLevelManager's onepicture state in step.
 */
#include "game/frontend/MapClick.h"

#include "game/frontend/ChooseLevelManager.h"
#include "game/frontend/newLevel.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

void MapClick::Awake() {
  if (!button) button = GetGameObject().GetComponent<engine::Button>();
  engine::ListenToClicks(button, engine::Delegate<void()>::Bind<&MapClick::Clicked>(this));
}

void MapClick::Clicked() {
  // An unset menustore, or one without the manager, gives null; the views still switch.
  ChooseLevelManager* manager = menustore ? menustore->GetComponent<ChooseLevelManager>() : nullptr;
  if (only) {
    if (manager) manager->LeaveOnePicture();
    Show(menu, true);
    Show(ALLmenu, true);
    Show(ddd, false);
    Show(buttons, true);
    return;
  }
  if (manager) manager->onepicture = true;
  Show(ddd, true);
  // The single-map view learns its map only from these two fields, so both must be set together.
  if (newLevel* view = NEW ? NEW->GetComponent<newLevel>() : nullptr) {
    view->nameee = Levelname;
    view->noid = noid;
  }
  Show(menu, true);
  Show(buttons, true);
  Show(ALLmenu, false);
}

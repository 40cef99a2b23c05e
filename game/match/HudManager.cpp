/*
 * Activates the canvas object at creation, or warns when the scene sets none.
 */
#include "game/match/HudManager.h"

#include "engine/core/Report.h"

void HudManager::Awake() {
  if (engine::GameObject* hud = canvas.Get()) {
    hud->SetActive(true);
  } else {
    engine::Report(*this).Warning("the HUD manager has no canvas to switch on");
  }
}

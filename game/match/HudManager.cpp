#include "game/match/HudManager.h"

#include <spdlog/spdlog.h>

void HudManager::Awake() {
  if (engine::GameObject* hud = canvas.Get()) {
    hud->SetActive(true);
  } else {
    spdlog::warn("'{}': the HUD manager has no canvas to switch on", GetGameObject().Name());
  }
}

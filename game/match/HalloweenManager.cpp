/*
 * Sets the Halloween multiplier to 1 in every mode, then switches the tagged objects off unless
 * the mode is Halloween.
 */
#include "game/match/HalloweenManager.h"

#include "engine/core/GameObject.h"
#include "game/common/GameSession.h"

void HalloweenManager::Start() {
  GameSession::halloweenMultiplier = 1;
  if (GameSession::mode == Mode::HALLOWEEN) return;
  for (engine::GameObject* decoration : engine::GameObject::FindGameObjectsWithTag("Halloween"))
    decoration->SetActive(false);
}

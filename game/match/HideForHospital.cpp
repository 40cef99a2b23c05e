/*
 * Checks the session's level once, at creation, and deactivates the object on a match.
 */
#include "game/match/HideForHospital.h"

#include "engine/core/GameObject.h"
#include "game/common/GameSession.h"

void HideForHospital::Awake() {
  if (GameSession::level == Level::Hospital) GetGameObject().SetActive(false);
}

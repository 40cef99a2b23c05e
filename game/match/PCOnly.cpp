/*
 * Deactivates its object at creation, with no condition to check.
 */
#include "game/match/PCOnly.h"

#include "engine/core/GameObject.h"

void PCOnly::Awake() { GetGameObject().SetActive(false); }

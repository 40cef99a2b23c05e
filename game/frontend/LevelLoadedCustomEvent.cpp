/*
 * Passes the component's Start on to CustomEvents::LevelLoaded and keeps no state.
 */
#include "game/frontend/LevelLoadedCustomEvent.h"

#include "game/economy/CustomEvents.h"

void LevelLoadedCustomEvent::Start() { CustomEvents::LevelLoaded(); }

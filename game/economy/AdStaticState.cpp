#include "game/economy/AdStaticState.h"

#include "game/economy/StoreManager.h"

void AdStaticState::Refresh() { adsEnabled = !StoreManager::AdsAreOff(); }

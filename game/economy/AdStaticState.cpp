/*
 * Sets adsEnabled to true on reset, otherwise to the opposite of StoreManager::AdsAreOff().
 */
#include "game/economy/AdStaticState.h"

#include "game/economy/StoreManager.h"

void AdStaticState::ResetState() { adsEnabled = true; }

void AdStaticState::Refresh() { adsEnabled = !StoreManager::AdsAreOff(); }

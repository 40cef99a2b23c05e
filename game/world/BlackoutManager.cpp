/*
 * Gathers the handlers once on waking, then passes each On or Off to those that still exist; a
 * handler created later is not reached.
 */
#include "game/world/BlackoutManager.h"

#include "engine/core/Find.h"

void BlackoutManager::Awake() {
  blackoutHandlers.clear();
  for (BlackoutHandler* handler : engine::FindObjectsOfType<BlackoutHandler>()) blackoutHandlers.emplace_back(handler);
  On();
}

void BlackoutManager::On() {
  for (const auto& handler : blackoutHandlers)
    if (handler) handler->On();
}

void BlackoutManager::Off() {
  for (const auto& handler : blackoutHandlers)
    if (handler) handler->Off();
}

/*
 * Turns CHASE messages into numbered analytics events, ignoring those that end a chase.
 */
#include "game/monsters/EventsManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/economy/CustomEvents.h"

void EventsManager::Register(engine::ComponentRegistry& registry) {
  registry.Register<EventsManager>("EventsManager");
}

void EventsManager::Start() { subscriptions_.Add<&EventsManager::GhostIsChasing>(Messages::CHASE, this); }

void EventsManager::GhostIsChasing(bool isChasing) {
  if (!isChasing) return;
  // Sent before the increment, so the first chase goes out as 1.
  CustomEvents::SendEvent("Ghost is chasing", "Which chase is it?", ghostChasingCounter);
  ++ghostChasingCounter;
}

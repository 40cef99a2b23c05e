#include "game/world/Lamp.h"

#include "engine/core/Find.h"
#include "game/monsters/FloorManager.h"

bool Lamp::Flickers(bool isOnTheSameFloor) const {
  if (!isOnTheSameFloor) return false;
  // Found, never made: a floor manager made here would know no floors.
  const FloorManager* floors = engine::FindObjectOfType<FloorManager>();
  return floors && floors->GetPlayerFloor() == kFlickerFloor;
}

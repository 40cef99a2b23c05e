#include "game/world/Interactable.h"

bool Interactable::TryInteract() {
  if (isAnyActive) return false;
  isAnyActive = true;
  Clicked();
  return true;
}

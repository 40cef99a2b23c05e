/*
 * Keeps interactions one at a time with a process-wide flag, which a game state reset also clears.
 */
#include "game/world/Interactable.h"

void Interactable::ResetState() { isAnyActive = false; }

bool Interactable::TryInteract() {
  if (isAnyActive) return false;
  // Set before Clicked, which may call InteractionEnd at once; set afterwards, the flag would stay
  // up and block later taps.
  isAnyActive = true;
  Clicked();
  return true;
}

#include "game/common/GameState.h"

#include <vector>

namespace {

// Filled while static members are initialised, from any translation unit, so it is built on
// first use.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void ResetGameState() {
  for (auto reset : Resets()) reset();
}

bool RegisterGameStateReset(void (*reset)()) {
  Resets().push_back(reset);
  return true;
}

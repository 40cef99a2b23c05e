#pragma once
// SDL's physical keys as our key codes: by position, so WASD stays under the same fingers on
// every keyboard layout. Keys we have no code for read as None.
#include <SDL_scancode.h>

#include "engine/input/KeyCode.h"

namespace engine {

KeyCode KeyFromScancode(SDL_Scancode scancode);

}  // namespace engine

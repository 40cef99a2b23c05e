#pragma once
// SDL, opened when the first window is: it brings the desktop's whole window and sound stack
// (about fifty shared libraries), which a headless run never uses.
#include <SDL.h>

#include "engine/core/SharedLibrary.h"

namespace engine {

// clang-format off
#define HORROR_SDL_FUNCTIONS(X) \
  X(SDL_SetHint) X(SDL_GetError) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) \
  X(SDL_CreateWindow) X(SDL_DestroyWindow) X(SDL_GetWindowSize) X(SDL_GL_SetAttribute) \
  X(SDL_GL_CreateContext) X(SDL_GL_DeleteContext) X(SDL_GL_SetSwapInterval) \
  X(SDL_GL_GetDrawableSize) X(SDL_GL_SwapWindow) X(SDL_SetRelativeMouseMode) \
  X(SDL_PollEvent) X(SDL_free)
// clang-format on

struct SdlLibrary {
  HORROR_SDL_FUNCTIONS(HORROR_LIBRARY_FUNCTION)
};

// Nothing, after logging why, when SDL cannot be loaded.
const SdlLibrary* LoadSdl();
// Only once LoadSdl has returned the library.
inline const SdlLibrary& Sdl() { return *LoadSdl(); }

}  // namespace engine

#pragma once
// SDL, opened when the first window is. SDL brings the desktop's whole window and sound stack
// with it (about fifty shared libraries); a headless run that linked it would map and relocate
// them all before its first line runs, which was most of its start-up time.
#include <SDL.h>

namespace engine {

#define HORROR_SDL_FUNCTIONS(X)                                                                                      \
  X(SetHint)                                                                                                         \
  X(GetError) X(InitSubSystem) X(QuitSubSystem) X(CreateWindow) X(DestroyWindow) X(GetWindowSize) X(GL_SetAttribute) \
      X(GL_CreateContext) X(GL_DeleteContext) X(GL_SetSwapInterval) X(GL_GetDrawableSize) X(GL_SwapWindow)           \
          X(SetRelativeMouseMode) X(PollEvent) X(free)

struct SdlLibrary {
#define HORROR_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
  HORROR_SDL_FUNCTIONS(HORROR_SDL_POINTER)
#undef HORROR_SDL_POINTER
};

// The library, loaded on the first call; nothing, after logging why, when it cannot be.
const SdlLibrary* LoadSdl();
// Only once LoadSdl has returned the library.
const SdlLibrary& Sdl();

}  // namespace engine

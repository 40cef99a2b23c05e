#include "engine/window/SdlLibrary.h"

#include <dlfcn.h>

#include "engine/core/Report.h"

namespace engine {

namespace {

constexpr const char* kSdlFile = "libSDL2-2.0.so.0";

SdlLibrary* Load() {
  void* library = dlopen(kSdlFile, RTLD_NOW | RTLD_LOCAL);
  if (!library) return Report().Fail(nullptr, "no window: {} cannot be loaded: {}", kSdlFile, dlerror());
  static SdlLibrary sdl;
#define HORROR_SDL_RESOLVE(name)                                                 \
  sdl.name = reinterpret_cast<decltype(sdl.name)>(dlsym(library, "SDL_" #name)); \
  if (!sdl.name) return Report().Fail(nullptr, "no window: {} has no SDL_{}", kSdlFile, #name);
  HORROR_SDL_FUNCTIONS(HORROR_SDL_RESOLVE)
#undef HORROR_SDL_RESOLVE
  return &sdl;  // stays loaded for the rest of the run: SDL keeps threads and handlers of its own
}

}  // namespace

const SdlLibrary* LoadSdl() {
  static const SdlLibrary* loaded = Load();
  return loaded;
}

const SdlLibrary& Sdl() { return *LoadSdl(); }

}  // namespace engine

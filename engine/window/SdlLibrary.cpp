/*
 * Defines LoadSdl from the header's list of SDL functions.
 */
#include "engine/window/SdlLibrary.h"

namespace engine {

HORROR_LIBRARY_LOADER(SdlLibrary, LoadSdl, HORROR_SDL_FUNCTIONS, "libSDL2-2.0.so.0", "no window")

}  // namespace engine

/*
 * Defines LoadOpenAL for the functions listed in the header.
 */
#include "engine/audio/OpenALLibrary.h"

namespace engine {

HORROR_LIBRARY_LOADER(OpenALLibrary, LoadOpenAL, HORROR_OPENAL_FUNCTIONS, "libopenal.so.1", "no sound device")

}  // namespace engine

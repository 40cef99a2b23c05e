#pragma once
// OpenAL Soft, opened with the first sound device (its own backends bring more libraries), so
// that a headless run never maps it.
#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/SharedLibrary.h"

namespace engine {

// clang-format off
#define HORROR_OPENAL_FUNCTIONS(X) \
  X(alBufferData) X(alDeleteBuffers) X(alDeleteSources) X(alDistanceModel) X(alGenBuffers) \
  X(alGenSources) X(alGetError) X(alGetSourcef) X(alGetSourcei) X(alGetString) \
  X(alListenerf) X(alListenerfv) X(alSourcePause) X(alSourcePlay) X(alSourceStop) \
  X(alSourcef) X(alSourcefv) X(alSourcei) X(alcCaptureCloseDevice) X(alcCaptureOpenDevice) \
  X(alcCaptureSamples) X(alcCaptureStart) X(alcCaptureStop) X(alcCloseDevice) \
  X(alcCreateContext) X(alcDestroyContext) X(alcGetIntegerv) X(alcGetString) \
  X(alcMakeContextCurrent) X(alcOpenDevice)
// clang-format on

struct OpenALLibrary {
  HORROR_OPENAL_FUNCTIONS(HORROR_LIBRARY_FUNCTION)
};

// Nothing, after logging why, when OpenAL cannot be loaded.
const OpenALLibrary* LoadOpenAL();
// Only once LoadOpenAL has returned the library.
inline const OpenALLibrary& Al() { return *LoadOpenAL(); }

}  // namespace engine

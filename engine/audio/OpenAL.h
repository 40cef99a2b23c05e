#pragma once
// The machine's sound devices through OpenAL Soft. Only one playback device is open at a time.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Capture.h"

namespace engine {

// Empty `device` opens the default one. Nothing when it cannot be opened; the caller says so.
std::unique_ptr<AudioBackend> OpenDeviceBackend(const std::string& device);

std::unique_ptr<CaptureBackend> MakeDeviceCapture();

}  // namespace engine

/*
 * Records mono 16-bit samples through OpenAL capture devices. OpenALCapture lists the devices and
 * opens one by name, and the OpenALStream it returns captures from its construction until its
 * destruction, handing over waiting samples at each Read.
 */
#include <cstring>

#include "engine/audio/OpenAL.h"
#include "engine/audio/OpenALLibrary.h"
#include "engine/core/Report.h"

namespace engine {

namespace {

class OpenALStream final : public CaptureStream {
 public:
  explicit OpenALStream(ALCdevice* device) : device_(device) { Al().alcCaptureStart(device_); }
  ~OpenALStream() override {
    Al().alcCaptureStop(device_);
    Al().alcCaptureCloseDevice(device_);
  }
  OpenALStream(const OpenALStream&) = delete;
  OpenALStream& operator=(const OpenALStream&) = delete;

  // Appends to `out` and keeps what it holds. The device tells how many samples wait, so the
  // elapsed time is not needed.
  void Read(float /*elapsedSeconds*/, std::vector<int16_t>& out) override {
    ALCint available = 0;
    Al().alcGetIntegerv(device_, ALC_CAPTURE_SAMPLES, 1, &available);
    if (available <= 0) return;
    // With 100 samples held and 441 waiting, `out` grows to 541 and the new ones go in from index
    // 100.
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(available));
    Al().alcCaptureSamples(device_, out.data() + start, available);
  }

 private:
  ALCdevice* device_ = nullptr;
};

class OpenALCapture final : public CaptureBackend {
 public:
  std::vector<std::string> Devices() const override {
    // A list of names, each ended by a null character, the whole ended by an empty name.
    std::vector<std::string> names;
    if (!LoadOpenAL()) return names;
    // Steps over each name and its null character, and stops at the empty name or a null list.
    for (const ALCchar* name = Al().alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER); name && *name;
         name += std::strlen(name) + 1)
      names.emplace_back(name);
    return names;
  }

  std::unique_ptr<CaptureStream> Open(std::string_view device, int frequency) override {
    if (!LoadOpenAL()) return nullptr;
    // A string_view need not end in a null character, which the C call relies on.
    const std::string name(device);
    // A second of room: frames are read every frame, far sooner.
    ALCdevice* opened = Al().alcCaptureOpenDevice(name.empty() ? nullptr : name.c_str(),
                                                  static_cast<ALCuint>(frequency), AL_FORMAT_MONO16, frequency);
    if (!opened) {
      return Report().Fail(nullptr, "no microphone: cannot open {}",
                           name.empty() ? "the default input" : "'" + name + "'");
    }
    return std::make_unique<OpenALStream>(opened);
  }
};

}  // namespace

std::unique_ptr<CaptureBackend> MakeDeviceCapture() { return std::make_unique<OpenALCapture>(); }

}  // namespace engine

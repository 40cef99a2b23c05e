#pragma once
// A device or a script that writes into the input state once a frame, before any Update.
// The window's source turns its events into these calls; tests and headless runs script them.

namespace engine {

class InputState;

class InputSource {
 public:
  virtual ~InputSource() = default;
  // `frame` is the frame being started (Time::FrameCount()).
  virtual void Pump(InputState& state, int frame) = 0;
};

}  // namespace engine

/*
 * Runs the once-a-frame input update in a fixed order: edges are cleared, sources write, on-screen
 * sticks turn the resulting touches into fed axis values, and key axes are smoothed last.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Joystick.h"

namespace engine {

std::unique_ptr<InputSystem> InputSystem::MakeHeadless(Runtime& /*runtime*/) { return std::make_unique<InputSystem>(); }

InputSystem& InputSystem::Current() { return Runtime::Current().Service<InputSystem>(); }

InputSystem& InstallInput(Runtime& runtime) { return runtime.Install<InputSystem>(std::make_unique<InputSystem>()); }

void InputSystem::Pump() {
  const Clock& clock = Runtime::Current().GetClock();
  if (clock.frameCount == pumpedFrame_) return;
  // Stored before the sources run, so a source that calls Pump again returns at once.
  pumpedFrame_ = clock.frameCount;
  state_.BeginFrame();
  for (auto& source : sources_) source->Pump(state_, clock.frameCount);
  Joystick::ProcessAll(state_);
  state_.UpdateAxes(clock.unscaledDeltaTime);
}

}  // namespace engine

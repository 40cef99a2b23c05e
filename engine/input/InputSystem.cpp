#include "engine/input/InputSystem.h"

#include "engine/input/Joystick.h"

namespace engine {

namespace {
InputSystem* installed = nullptr;
}

InputSystem::~InputSystem() {
  if (installed == this) installed = nullptr;
}

InputSystem& InputSystem::Install(Runtime& runtime) {
  auto& system = static_cast<InputSystem&>(runtime.AddSubsystem(std::make_unique<InputSystem>()));
  installed = &system;
  return system;
}

InputSystem* InputSystem::Current() { return installed; }

void InputSystem::Pump() {
  const Clock& clock = Runtime::Current().GetClock();
  if (clock.frameCount == pumpedFrame_) return;
  pumpedFrame_ = clock.frameCount;
  state_.BeginFrame();
  for (auto& source : sources_) source->Pump(state_, clock.frameCount);
  Joystick::ProcessAll(state_);
  state_.UpdateAxes(clock.unscaledDeltaTime);
}

}  // namespace engine

#pragma once
// A runtime with an input system fed by a script, for the input and interface tests.
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

class InputTest : public EngineTest {
 protected:
  InputTest() : input_(InstallInput(Rt())), script_(input_.AddSource<ScriptedInput>()) {}

  InputState& State() { return input_.State(); }
  ScriptedInput& Script() { return script_; }
  // The frame the next Frames(1) runs, for events that must wait for it.
  AtFrame NextFrame() const { return AtFrame{Time::FrameCount() + 1}; }

 private:
  InputSystem& input_;
  ScriptedInput& script_;
};

}  // namespace engine::testing

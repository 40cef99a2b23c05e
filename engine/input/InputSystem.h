#pragma once
// Owns the input state of a runtime and the sources that write it. Install one per runtime:
//
//   auto& input = InputSystem::Install(runtime);
//   auto& script = input.AddSource<ScriptedInput>();
//
// Each frame starts by pumping every source in the order added, then the on-screen joysticks.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"

namespace engine {

class InputSystem final : public Subsystem {
 public:
  InputSystem() = default;
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Adds one to `runtime` and makes it the one that Input reads.
  static InputSystem& Install(Runtime& runtime);
  // The installed one, or nullptr: Input then reads a state in which nothing is pressed.
  static InputSystem* Current();

  template <class T, class... Args>
  T& AddSource(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    sources_.push_back(std::move(owned));
    return ref;
  }

  void PreUpdate() override { Pump(); }
  // Brings the state up to the current frame; a second call in the same frame does nothing,
  // so systems that read input in their own PreUpdate may call it whatever their order.
  void Pump();

  InputState& State() { return state_; }
  const InputState& State() const { return state_; }

 private:
  InputState state_;
  std::vector<std::unique_ptr<InputSource>> sources_;
  int pumpedFrame_ = -1;
};

}  // namespace engine

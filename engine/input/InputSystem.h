#pragma once
// Owns the input state of a runtime and the sources that write it, a service of the runtime:
//
//   auto& script = InstallInput(runtime).AddSource<ScriptedInput>();
//
// Each frame starts by pumping every source in the order added, then the on-screen joysticks.
// The headless backend has no sources: nothing is ever pressed.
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
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;
  static std::unique_ptr<InputSystem> MakeHeadless(Runtime& runtime);

  // The current runtime's: the one that Input reads.
  static InputSystem& Current();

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

// A fresh input service for `runtime`, without sources.
InputSystem& InstallInput(Runtime& runtime);

}  // namespace engine

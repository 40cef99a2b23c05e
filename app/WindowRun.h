#pragma once
// The game in a window. The window and its renderer are made before the game is installed (so
// the game draws with them instead of headless); the window's input joins after and captures the
// pointer as the desktop controls want. Frames then run in real time until the game quits, the
// window closes or the time is up.
//
//   auto window = WindowRun::Open(runtime);   // nothing without a display
//   InstallGame(runtime, ...);
//   window->Attach(runtime, controls);
//   window->Run(runtime, seconds, screenshot);
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Runtime.h"

namespace engine {
class Window;
class WindowInput;
namespace gl {
class GlRenderer;
}
}  // namespace engine

class DesktopControls;

class WindowRun {
 public:
  // Nothing, after logging why, when no window opens.
  static std::unique_ptr<WindowRun> Open(engine::Runtime& runtime);
  ~WindowRun();

  void Attach(engine::Runtime& runtime, const DesktopControls& controls);
  // At least one frame; then until `seconds` of play (pauses included) when given. The last
  // picture goes to `screenshot` when one is named; false when it cannot be written.
  bool Run(engine::Runtime& runtime, std::optional<double> seconds, const std::filesystem::path& screenshot);

 private:
  WindowRun(std::unique_ptr<engine::Window> window, engine::gl::GlRenderer& renderer);
  void HandleEvents(engine::Runtime& runtime);

  std::unique_ptr<engine::Window> window_;
  engine::gl::GlRenderer& renderer_;
  engine::WindowInput* input_ = nullptr;
  const DesktopControls* controls_ = nullptr;
};

#pragma once
// The game in a window. The window and its renderer are made before the game is installed (so
// the game draws with them instead of headless); the window's input joins after and captures the
// pointer as the desktop controls want. Frames then run in real time until the game quits, the
// window closes or the time is up.
//
//   auto window = WindowRun::Open(runtime);   // nothing without a display
//   InstallGame(runtime, ...);
//   window->Attach(runtime, controls);
//   window->Run(runtime, seconds, {.screenshot = "shot.png"});
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
class Window;
class WindowInput;
namespace gl {
class GlRenderer;
}
}  // namespace engine

class DesktopControls;

// What the last frame of a run leaves behind; empty paths for none.
struct LastFrame {
  std::filesystem::path screenshot;  // the picture, as PNG
  std::filesystem::path uiReport;    // what the interface drew, as JSON (see UiReport.h)
};

class WindowRun {
 public:
  // Nothing, after logging why, when no window opens.
  static std::unique_ptr<WindowRun> Open(engine::Runtime& runtime, int width = 1280, int height = 720);
  ~WindowRun();

  void Attach(engine::Runtime& runtime, const DesktopControls& controls);
  // At least one frame; then until `seconds` of play (pauses included) when given. The last
  // frame is kept as `last` asks; false when that cannot be written.
  bool Run(engine::Runtime& runtime, std::optional<double> seconds, const LastFrame& last);
  // Shows what was drawn, for frames stepped outside Run (a benchmark's set-up), so that they
  // do not pile up undrawn in the driver.
  void Present();

 private:
  explicit WindowRun(std::unique_ptr<engine::Window> window);
  void HandleEvents(engine::Runtime& runtime);
  // The interface as drawn: the scene's canvases, and the centre mark while the pointer is captured.
  std::vector<engine::UiDrawQuad> Interface(int width, int height) const;
  bool Keep(const LastFrame& last) const;
  static void KeepFrameRate(std::chrono::steady_clock::time_point frameStart);

  std::unique_ptr<engine::Window> window_;
  engine::gl::GlRenderer* renderer_ = nullptr;
  engine::WindowInput* input_ = nullptr;
  const DesktopControls* controls_ = nullptr;
};

#pragma once
// The game's window and its OpenGL context, through SDL2. Events that concern input go to a
// WindowInput; those that concern the application come back from Poll.
#include <memory>
#include <string>
#include <vector>

#include "engine/window/WindowInput.h"

namespace engine {

struct WindowOptions {
  std::string title = "horror";
  int width = 1280;   // pixels; the desktop may scale the window
  int height = 720;
  bool vsync = true;
};

enum class WindowEvent { CloseRequested, FocusLost, FocusGained, Hidden, Shown, Resized };

class Window {
 public:
  // Nothing, after logging why, when there is no display or no OpenGL 3.3 (or ES 3.0) context.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles what happened since the last call.
  std::vector<WindowEvent> Poll(WindowInput& input);
  // Shows the picture drawn since the last call.
  void Present();
  // Hides the pointer and reports only its movement (mouse look), or gives it back.
  void SetPointerCaptured(bool captured, WindowInput& input);

  // The framebuffer's size in pixels.
  int Width() const;
  int Height() const;
  bool IsGles() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

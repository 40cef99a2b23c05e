/*
 * Opens an SDL window with a desktop OpenGL context, or an OpenGL ES one when that fails, and
 * translates SDL's event queue into WindowInput calls and WindowEvents. SDL is reached through
 * Sdl(), which is valid only after LoadSdl has succeeded, so Open checks that first. Pointer and
 * finger positions leave here in framebuffer pixels with y up.
 */
#include "engine/window/Window.h"

#include "engine/core/Report.h"
#include "engine/window/SdlKeys.h"
#include "engine/window/SdlLibrary.h"

namespace engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool gles = false;

  // The context goes before its window and the video subsystem last. When both attempts in Open
  // fail there is neither context nor window, and only the subsystem is left to quit.
  ~Impl() {
    if (context) Sdl().SDL_GL_DeleteContext(context);
    if (window) Sdl().SDL_DestroyWindow(window);
    Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // A window with a context of that kind; false, with nothing made, when either fails.
  bool Create(const WindowOptions& options, bool es);
};

bool Window::Impl::Create(const WindowOptions& options, bool es) {
  // SDL reads these attributes when it creates the window and context, so they are set first, and
  // the second attempt needs a new window rather than just a new context.
  Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  Sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  Sdl().SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Sdl().SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window = Sdl().SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return false;
  context = Sdl().SDL_GL_CreateContext(window);
  if (context) {
    gles = es;
    return true;
  }
  Sdl().SDL_DestroyWindow(window);
  // Cleared so that the destructor does not destroy the window again; the next attempt starts from
  // nothing.
  window = nullptr;
  return false;
}

namespace {

// SDL's points have y down from the top; ours have y up from the bottom.
Vector2 FromTop(float x, float y, int height) { return {x, static_cast<float>(height) - y}; }

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (!LoadSdl()) return nullptr;
  Sdl().SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as touches only
  Sdl().SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Impl is made only after this succeeds, because its destructor quits the subsystem and must
  // match a successful start.
  if (Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return Report().Fail(nullptr, "no window: {}", Sdl().SDL_GetError());
  }
  auto impl = std::make_unique<Impl>();
  // The ES context is tried only when the desktop one fails.
  if (!impl->Create(options, false) && !impl->Create(options, true)) {
    return Report().Fail(nullptr, "no window with OpenGL 3.3 or OpenGL ES 3.0: {}", Sdl().SDL_GetError());
  }
  // The swap interval belongs to the current context, so this has to follow Create, where SDL
  // makes the new context current.
  Sdl().SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  // The constructor is private, out of reach of std::make_unique.
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because deleting Impl needs its full definition, which the header does not have.
Window::~Window() = default;

int Window::Width() const {
  int w = 0, h = 0;
  // The drawable size is in pixels, unlike SDL_GetWindowSize, which can give fewer points on a
  // high-density display. It is asked for on each call, so it follows a resize.
  Sdl().SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  Sdl().SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return h;
}

bool Window::IsGles() const { return impl_->gles; }

void Window::Present() { Sdl().SDL_GL_SwapWindow(impl_->window); }

void Window::SetPointerCaptured(bool captured, WindowInput& input) {
  // The WindowInput holds the capture state, so a repeated request stops here without touching
  // SDL.
  if (captured == input.PointerCaptured()) return;
  Sdl().SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
  input.SetPointerCaptured(captured);
}

std::vector<WindowEvent> Window::Poll(WindowInput& input) {
  std::vector<WindowEvent> events;
  // Mouse points are in window points; the framebuffer may have more pixels.
  int pointsWide = 1, pointsHigh = 1;
  Sdl().SDL_GetWindowSize(impl_->window, &pointsWide, &pointsHigh);
  // Pixels per point: a window 1280 points wide with 2560 pixels gives 2. The lower bound of 1
  // prevents a division by zero.
  const float scaleX = static_cast<float>(Width()) / static_cast<float>(std::max(pointsWide, 1));
  const float scaleY = static_cast<float>(Height()) / static_cast<float>(std::max(pointsHigh, 1));
  auto pointer = [&](int x, int y) {
    // Scaled before flipping, because the height is in pixels: at scale 2 and 1440 pixels high, y
    // 100 becomes 200 and then 1240.
    return FromTop(static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY, Height());
  };
  SDL_Event e;
  while (Sdl().SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: events.push_back(WindowEvent::CloseRequested); break;
      case SDL_KEYDOWN:
      // SDL repeats KEYDOWN while a key is held; WindowInput::Key drops the repeats.
      case SDL_KEYUP: input.Key(KeyFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN); break;
      case SDL_MOUSEMOTION:
        // Mouse events that SDL makes up from a touch are dropped, or one finger would count both
        // as a touch and as a mouse.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // The movement only changes sign in y; being a difference, it needs no offset by the
        // height.
        input.MouseMoved(pointer(e.motion.x, e.motion.y),
                         {static_cast<float>(e.motion.xrel) * scaleX, -static_cast<float>(e.motion.yrel) * scaleY});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        // Left, right and middle become 0, 1 and 2. Other buttons become -1, which
        // WindowInput::MouseButton ignores.
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                           : e.button.button == SDL_BUTTON_MIDDLE                             ? 2
                                                                                              : -1;
        input.MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, pointer(e.button.x, e.button.y));
        break;
      }
      case SDL_TEXTINPUT:
        input.TextTyped(e.text.text);
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With a flipped direction SDL reports the opposite sign, so this turns the values back to
        // the usual sense.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        input.WheelScrolled({static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
        break;
      }
      case SDL_DROPFILE:
        if (e.drop.file) input.FileDropped(e.drop.file);
        // SDL hands over ownership of the path, so it is freed here, after FileDropped has taken
        // its own std::string.
        Sdl().SDL_free(e.drop.file);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                                 : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
        // SDL gives finger positions as fractions of the window, so they are multiplied by the
        // pixel size directly: x 0.25 on 1280 pixels is 320.
        const Vector2 at = FromTop(e.tfinger.x * static_cast<float>(Width()), e.tfinger.y * static_cast<float>(Height()),
                                   Height());
        input.Finger(e.tfinger.touchId, e.tfinger.fingerId, phase, at);
        break;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // Releases that happen while another window has the focus may not arrive here, so
            // whatever is held is let go now, or it would stay down.
            input.ReleaseAll();
            events.push_back(WindowEvent::FocusLost);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back(WindowEvent::FocusGained); break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: events.push_back(WindowEvent::Hidden); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN: events.push_back(WindowEvent::Shown); break;
          // SDL sends this for size changes made by the program as well as by the user, while
          // SDL_WINDOWEVENT_RESIZED covers only outside changes.
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            input.ScreenResized({static_cast<float>(Width()), static_cast<float>(Height())});
            events.push_back(WindowEvent::Resized);
            break;
          default: break;
        }
        break;
      default: break;
    }
  }
  return events;
}

}  // namespace engine

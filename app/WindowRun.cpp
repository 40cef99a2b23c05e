/*
 * Runs the game in a window: each frame passes the window's events on, steps the runtime, shows
 * the picture and waits out the frame-rate limit. Open, Attach and Run must be called in that
 * order, since Open makes the window and renderer, Attach sets the input and controls, and Run
 * uses them all without testing for null. The renderer belongs to the runtime and calls back into
 * this object for the interface, so the run must stay alive as long as the renderer can draw.
 */
#include "app/WindowRun.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/CentreMark.h"
#include "app/DesktopControls.h"
#include "app/GameSetup.h"
#include "app/UiReport.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiDrawList.h"
#include "engine/window/Window.h"
#include "engine/window/WindowInput.h"

namespace {

// A frame that stalled (a scene load, a dragged window) is not played as one long step.
constexpr float kLongestStep = 0.1f;

}  // namespace

std::unique_ptr<WindowRun> WindowRun::Open(engine::Runtime& runtime, int width, int height) {
  auto window = engine::Window::Open({.width = width, .height = height});
  if (!window) return nullptr;
  // The constructor is private, so make_unique cannot reach it. The callback below keeps the raw
  // pointer, which stays good when the unique_ptr is returned, as the object itself does not move.
  std::unique_ptr<WindowRun> run(new WindowRun(std::move(window)));
  // The run outlives the renderer: it is made before the runtime that owns the renderer.
  auto renderer = engine::gl::GlRenderer::Create(
      {.textureFolders = {ContentFolder() / "textures", GeneratedContentFolder() / "textures"},
       .interface = [view = run.get()](int width, int height) { return view->Interface(width, height); },
       .gles = run->window_->IsGles()});
  if (!renderer) return nullptr;
  renderer->SetScreenSize(run->window_->Width(), run->window_->Height());
  run->renderer_ = &runtime.Install<engine::Renderer>(std::move(renderer));
  return run;
}

WindowRun::WindowRun(std::unique_ptr<engine::Window> window) : window_(std::move(window)) {}

std::vector<engine::UiDrawQuad> WindowRun::Interface(int width, int height) const {
  std::vector<engine::UiDrawQuad> quads = engine::BuildUiDrawList(width, height);
  // The renderer may ask before Attach has set input_, hence the null test.
  if (input_ && input_->PointerCaptured()) AppendCentreMark(quads, width, height);
  return quads;
}

WindowRun::~WindowRun() { engine::UiAssets::Reset(); }

void WindowRun::Attach(engine::Runtime& runtime, const DesktopControls& controls) {
  input_ = &runtime.Service<engine::InputSystem>().AddSource<engine::WindowInput>();
  // Tells the new input source the size the window already has, without waiting for a resize.
  input_->ScreenResized({static_cast<float>(window_->Width()), static_cast<float>(window_->Height())});
  // Only the address is kept, so the controls must outlive the calls of Run.
  controls_ = &controls;
  // Texts are drawn only once fonts are there; headless runs measure them without.
  engine::UiAssets::Install(ContentFolder(), {GeneratedContentFolder()});
}

void WindowRun::HandleEvents(engine::Runtime& runtime) {
  // Poll is given the input source as well as returning the events, so Attach must have come
  // first.
  for (engine::WindowEvent event : window_->Poll(*input_)) {
    switch (event) {
      case engine::WindowEvent::CloseRequested: runtime.Quit(); break;
      case engine::WindowEvent::FocusLost: runtime.SendApplicationFocus(false); break;
      case engine::WindowEvent::FocusGained: runtime.SendApplicationFocus(true); break;
      case engine::WindowEvent::Hidden: runtime.SendApplicationPause(true); break;
      case engine::WindowEvent::Shown: runtime.SendApplicationPause(false); break;
      case engine::WindowEvent::Resized: renderer_->SetScreenSize(window_->Width(), window_->Height()); break;
    }
  }
}

void WindowRun::Present() { window_->Present(); }

bool WindowRun::Keep(const LastFrame& last) const {
  bool written = true;
  if (!last.screenshot.empty()) {
    auto picture = renderer_->ReadPicture();
    written = picture && engine::WritePng(last.screenshot, *picture);
    if (written) spdlog::info("wrote the screenshot {}", last.screenshot.string());
  }
  // `&& written` stands after the call, so the report is still written when the screenshot failed,
  // and either failure makes the result false.
  if (!last.uiReport.empty()) written = WriteUiReport(last.uiReport, window_->Width(), window_->Height()) && written;
  return written;
}

// The player's frame-rate choice: the rest of the frame's share of a second is slept away.
void WindowRun::KeepFrameRate(std::chrono::steady_clock::time_point frameStart) {
  const int target = engine::Time::TargetFrameRate();
  if (target <= 0) return;
  // Counted from the frame's start, so the work done is part of the share: at 60 a second, a frame
  // that took 10 ms sleeps about 6.7 ms. A frame that overran does not sleep.
  std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / target));
}

bool WindowRun::Run(engine::Runtime& runtime, std::optional<double> seconds, const LastFrame& kept) {
  using Clock = std::chrono::steady_clock;
  const double start = runtime.GetClock().unscaledTime;
  auto last = Clock::now();
  // True at the start only when no file is asked for. If the window is closed before a last frame
  // is kept, a run that was asked for files therefore returns false.
  bool written = kept.screenshot.empty() && kept.uiReport.empty();
  for (bool first = true; first || !runtime.IsQuitting(); first = false) {
    HandleEvents(runtime);
    if (runtime.IsQuitting()) break;
    // Asked anew each frame, after the events and before the step, so a change of the controls'
    // wish takes effect in the next frame.
    window_->SetPointerCaptured(controls_->WantsPointerCaptured(), *input_);
    const auto now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - last).count();
    last = now;
    // The first frame has no time behind it and steps by 0. Later ones are capped: after a stall
    // of 0.5 s the game moves on by 0.1 s.
    runtime.Step(first ? 0.f : std::min(elapsed, kLongestStep));
    // Measured on the runtime's unscaled clock, not the wall clock. The small allowance lets a
    // total that rounding left just under the limit end the run, instead of costing one more
    // frame.
    const bool timeUp = seconds && runtime.GetClock().unscaledTime - start >= *seconds - 1e-9;
    // The last frame drawn is the picture, whether the time ran out or the game quit (a play script's end).
    const bool last = timeUp || runtime.IsQuitting();
    // Kept before Present, while the picture is still the one just drawn. From the line above on,
    // `last` is this flag and no longer the time point.
    if (last) written = Keep(kept);
    window_->Present();
    // Leaves before KeepFrameRate, so the run does not sleep after its final frame.
    if (last) break;
    KeepFrameRate(now);
  }
  return written;
}

// The Mansion in a 1280x720 window with the Krasue chasing the player, drawn by whatever OpenGL
// the display offers (under Xvfb, Mesa's software rasteriser; window_bench.sh limits it to four
// threads). The player is kept ahead of the Krasue in the south hall, as in monster_bench, and
// the frames run in real time.
// Targets (a quiet 8-core machine, LP_NUM_THREADS=4):
//   BM_MansionWindow/fps        at least 60 frames a second
//   BM_MansionWindow/p99        99% of frames within 25 ms
//   BM_MansionWindow/peak_rss   at most 100 MB resident
// Prints one line: frames, seconds, fps, p99, peak resident memory and what was measured (the
// share of frames in the chase, the monsters hunting).
//
//   mansion_window_bench [--seconds S] [--still FILE]
// --still draws one frame after a fixed number of fixed steps into FILE, the same picture on
// every run, for comparing how the renderer draws before and after a change.
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/DesktopControls.h"
#include "app/RunStats.h"
#include "app/WindowRun.h"
#include "bench/MansionChase.h"
#include "engine/core/Find.h"
#include "engine/render/PngFile.h"
#include "engine/render/gl/GlRenderer.h"

namespace {

using namespace mansion_bench;

constexpr int kStillFrames = 30;

// Keeps the player ahead of the Krasue at the start of every frame, and counts the chase.
class ChaseKeeper final : public engine::Subsystem {
 public:
  ChaseKeeper(KrasueManager& krasue, std::vector<HuntingMonster*> monsters)
      : krasue_(krasue), monsters_(std::move(monsters)) {}
  void PreUpdate() override {
    KeepAhead(krasue_, monsters_);
    ++frames_;
    chasing_ += krasue_.state == KrasueManager::State::Chasing ? 1 : 0;
  }
  double ChasingShare() const { return frames_ ? static_cast<double>(chasing_) / frames_ : 0.0; }

 private:
  KrasueManager& krasue_;
  std::vector<HuntingMonster*> monsters_;
  long frames_ = 0;
  long chasing_ = 0;
};

// Shows each frame stepped before the timed run, as the game's own loop does.
class SetUpPresenter final : public engine::Subsystem {
 public:
  explicit SetUpPresenter(std::unique_ptr<WindowRun>& window) : window_(window) {}
  void Render() override {
    if (window_ && !done) window_->Present();
  }
  bool done = false;

 private:
  std::unique_ptr<WindowRun>& window_;
};

int Fail(const char* why) {
  std::fprintf(stderr, "mansion_window_bench: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10.0;
  std::string still;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--seconds") seconds = std::atof(argv[i + 1]);
    else if (flag == "--still") still = argv[i + 1];
    else return Fail("usage: mansion_window_bench [--seconds S] [--still FILE]");
  }
  spdlog::set_level(std::getenv("BENCH_LOG") ? spdlog::level::info : spdlog::level::warn);
  std::unique_ptr<WindowRun> window;  // outlives the runtime, whose renderer draws into it
  SetUpPresenter* presenter = nullptr;
  const auto openWindow = [&](engine::Runtime& runtime) {
    window = WindowRun::Open(runtime);
    presenter = &static_cast<SetUpPresenter&>(runtime.AddSubsystem(std::make_unique<SetUpPresenter>(window)));
  };
  LoadedMansion mansion(Enemy::Krasue, {.beforeInstall = openWindow, .gameCache = true});
  if (!window) return Fail("no window could open (run it under xvfb-run)");
  if (!mansion.Loaded()) return Fail("the Mansion did not load with a navigation mesh");
  engine::Runtime& runtime = mansion.Runtime();
  const auto& controls = static_cast<DesktopControls&>(runtime.AddSubsystem(std::make_unique<DesktopControls>()));
  window->Attach(runtime, controls);
  KrasueManager* krasue = FindKrasue();
  const auto monsters = engine::FindObjectsOfType<HuntingMonster>();
  if (!krasue || !StartChase(mansion, *krasue, monsters)) return Fail("the Krasue is not chasing the player it sees");
  auto& keeper =
      static_cast<ChaseKeeper&>(runtime.AddSubsystem(std::make_unique<ChaseKeeper>(*krasue, monsters)));
  presenter->done = true;

  if (!still.empty()) {
    for (int i = 0; i < kStillFrames; ++i) mansion.Step();
    return window->Run(runtime, 0.0, {.screenshot = still}) ? 0 : Fail("the still was not written");
  }
  auto& stats = static_cast<RunStats&>(runtime.AddSubsystem(std::make_unique<RunStats>(runtime)));
  const int firstFrame = runtime.GetClock().frameCount;
  const auto start = std::chrono::steady_clock::now();
  window->Run(runtime, seconds, {});
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int frames = runtime.GetClock().frameCount - firstFrame;
  const auto peak = PeakResidentBytes().value_or(0);
  std::printf("window_bench: %d frames in %.2f s, %.1f fps, p99 %.1f ms, peak resident memory %llu MB; "
              "chasing %.2f of frames, %d of %d monsters hunting\n",
              frames, elapsed, frames / elapsed, stats.FrameMillisecondsWithin(0.99),
              static_cast<unsigned long long>(peak / (1024 * 1024)), keeper.ChasingShare(), HuntingMonsters(),
              LiveMonsters());
  return 0;
}

// Cost of building the interface's draw list each frame, with the real fonts installed.
//   BM_DrawList_Hud: a HUD-sized canvas of 30 texts (a word to a short sentence) and 30 images,
//                    after the first frame has packed its glyphs.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiDrawList.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The new object hangs under the parent, and both anchors share one point, so centre is an offset
// from that point and size does not stretch with the parent.
GameObject& Element(std::string name, GameObject& parent, Vector2 centre, Vector2 size) {
  GameObject& object = GameObject::Create(std::move(name));
  object.GetTransform().SetParent(&parent.GetTransform(), false);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
  rect.SetAnchoredPosition(centre);
  rect.SetSizeDelta(size);
  return object;
}

void BM_DrawList_Hud(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  engine::Runtime runtime(engine::RuntimeOptions{.fixedDeltaTime = 1.f / 60.f, .seed = 1});
  // The path is relative, so the benchmark has to start in the folder that holds content.
  // Returning here also skips the timing loop.
  if (!engine::UiAssets::Install("content")) {
    state.SkipWithError("no font installed");
    return;
  }
  GameObject& canvasObject = GameObject::Create("HUD");
  canvasObject.AddComponent<engine::RectTransform>();
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  // The reference is 1280x720 and the list is built for 1920x1080; both axes give a ratio of 1.5,
  // so the scale is the same whichever axis decides it.
  canvas.SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
  canvas.SetReferenceResolution({1280.f, 720.f});
  for (int i = 0; i < 30; ++i) {
    // Six columns and five rows: element 8 lands in column 2, row 1, at (440, 180).
    const Vector2 at{40.f + static_cast<float>(i % 6) * 200.f, 60.f + static_cast<float>(i / 6) * 120.f};
    auto& image = Element(fmt::format("Icon {}", i), canvasObject, at, {64.f, 64.f}).AddComponent<engine::Image>();
    image.SetColor({1.f, 1.f, 1.f, 0.8f});
    auto& text = Element(fmt::format("Label {}", i), canvasObject, at + Vector2{90.f, 0.f}, {160.f, 80.f})
                     .AddComponent<engine::Text>();
    // Ten labels are short numbers (27 gives "3699"), the other twenty are sentences.
    text.SetText(i % 3 == 0 ? fmt::format("{}", i * 137) : fmt::format("Money bags found: {} of 10", i % 10));
    text.SetFontSize(22);
    text.SetAlignment(static_cast<engine::TextAnchor>(i % 9));
  }
  // Built once outside the timing loop; nothing on the canvas changes afterwards, so the
  // iterations all do the same work.
  size_t quads = engine::BuildUiDrawList(1920, 1080).size();
  for (auto _ : state) {
    auto list = engine::BuildUiDrawList(1920, 1080);
    quads = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["quads"] = static_cast<double>(quads);
  engine::UiAssets::Reset();
}
BENCHMARK(BM_DrawList_Hud)->Unit(benchmark::kMicrosecond);

}  // namespace

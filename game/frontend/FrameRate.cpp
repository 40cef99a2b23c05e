/*
 * Connects the two button rows to GameOptions and shows the current choice of each. A press goes
 * through the matching setter, which applies and stores it, and then Light recolours both rows
 * from jjjj and qqqq.
 */
#include "game/frontend/FrameRate.h"

#include <algorithm>

#include "engine/core/Palette.h"
#include "engine/ui/Graphic.h"
#include "game/frontend/GameOptions.h"
#include "game/frontend/QualityLevels.h"

namespace {

// A `chosen` beyond the row's end lights no button.
void LightRow(const std::vector<engine::Ref<engine::Button>>& row, size_t chosen) {
  const engine::Color lit = engine::Palette::Find("button").value_or(engine::Color::White());
  const engine::Color quiet = engine::Palette::Find("buttonQuiet").value_or(engine::Color{0.5f, 0.5f, 0.5f, 1.f});
  for (size_t i = 0; i < row.size(); ++i)
    if (engine::Button* button = row[i].Get())
      if (engine::Graphic* graphic = button->TargetGraphic()) graphic->SetColor(i == chosen ? lit : quiet);
}

}  // namespace

void FrameRate::Awake() {
  // Buttons count from 0 and choices from 1, so the first button sends 1.
  for (size_t i = 0; i < all.size(); ++i) Listen(all[i], [this, i] { changenum(static_cast<int>(i) + 1); });
  for (size_t i = 0; i < allquilty.size() && i < kQualityRow.size(); ++i)
    Listen(allquilty[i], [this, i] { Qualty(kQualityRow[i]); });
}

void FrameRate::Listen(const engine::Ref<engine::Button>& button, std::function<void()> pressed) {
  if (engine::Button* b = button.Get()) listeners_.emplace_back(button, b->onClick.AddListener(std::move(pressed)));
}

void FrameRate::OnDestroy() {
  for (auto& [button, id] : listeners_)
    if (engine::Button* b = button.Get()) b->onClick.RemoveListener(id);
  listeners_.clear();
}

void FrameRate::Start() {
  jjjj = GameOptions::FrameRateChoice();
  qqqq = GameOptions::Quality();
  Light();
}

void FrameRate::changenum(int e) {
  GameOptions::SetFrameRateChoice(e);
  // Read back because an out-of-range choice is refused and the stored one stays.
  jjjj = GameOptions::FrameRateChoice();
  Light();
}

void FrameRate::Qualty(int d) {
  GameOptions::SetQuality(d);
  qqqq = d;
  Light();
}

void FrameRate::Light() {
  LightRow(all, static_cast<size_t>(jjjj - 1));
  const auto* at = std::find(kQualityRow.begin(), kQualityRow.end(), qqqq);
  // For a quality not in kQualityRow this is the row's size, one past its last index.
  LightRow(allquilty, static_cast<size_t>(at - kQualityRow.begin()));
}

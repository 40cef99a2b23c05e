/*
 * Turns a screen size into a canvas's scale and area, and keeps a shared registry that canvases
 * join when enabled and leave when disabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
std::vector<Ref<Canvas>>& Registry() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}
}  // namespace

float Canvas::Checked(float scale) const {
  if (std::isfinite(scale) && scale > 0.f) return scale;
  Report(*this).Once().Error("the canvas has a scale of {}; drawn at 1 instead", scale);
  return 1.f;
}

float Canvas::ScaleFactorFor(Vector2 screenSize) const {
  if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return Checked(scaleFactor_);
  // Zero always fails the check, so an unusable reference resolution is logged and gives 1, before
  // the divisions below.
  if (referenceResolution_.x <= 0.f || referenceResolution_.y <= 0.f) return Checked(0.f);
  // Blended in log space, so that halving one side and doubling the other cancel out.
  const float widthLog = std::log2(screenSize.x / referenceResolution_.x);
  const float heightLog = std::log2(screenSize.y / referenceResolution_.y);
  // For a reference of 800 by 600 on a 1600 by 600 screen the logs are 1 and 0. Fitting takes the
  // smaller, a scale of 1; matching the width gives 2, and a blend of 0.5 about 1.41.
  if (scaleMode_ == CanvasScaleMode::ScaleToFit) return Checked(std::exp2(std::min(widthLog, heightLog)));
  return Checked(std::exp2(Mathf::Lerp(widthLog, heightLog, matchWidthOrHeight_)));
}

UiRect Canvas::AreaFor(Vector2 screenSize) const { return {{}, screenSize / ScaleFactorFor(screenSize)}; }

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  // The walk goes on past the first canvas found, so the last one kept is the top-most.
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
    if (auto* canvas = t->GetGameObject().GetComponent<Canvas>()) root = canvas;
  return root;
}

Canvas* Canvas::NearestOf(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

void Canvas::OnEnable() { Registry().emplace_back(this); }

void Canvas::OnDisable() {
  std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

std::vector<Canvas*> Canvas::Live() {
  auto& registry = Registry();
  std::erase_if(registry, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> live;
  for (const auto& c : registry) live.push_back(c.Get());
  // Registry order is enabling order, and a canvas switched off and on again moves to the end;
  // sorting by ID undoes that.
  std::ranges::sort(live, {}, [](const Canvas* c) { return c->GetGameObject().GetInstanceID(); });
  return live;
}

}  // namespace engine

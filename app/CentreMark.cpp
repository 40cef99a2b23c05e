/*
 * Appends two squares around the middle of the screen, the edge first and the mark over it.
 */
#include "app/CentreMark.h"

#include "engine/core/Palette.h"

namespace {

engine::UiDrawQuad Square(float cx, float cy, float half, engine::Color color) {
  engine::UiDrawQuad quad;
  quad.x0 = cx - half;
  quad.y0 = cy - half;
  quad.x1 = cx + half;
  quad.y1 = cy + half;
  quad.color = color;
  return quad;
}

}  // namespace

void AppendCentreMark(std::vector<engine::UiDrawQuad>& quads, int screenWidth, int screenHeight) {
  // A captured pointer taps the middle of the screen.
  const float cx = static_cast<float>(screenWidth) * 0.5f, cy = static_cast<float>(screenHeight) * 0.5f;
  // The literal colour is used when the palette has no entry of that name.
  const engine::Color edge = engine::Palette::Find("markEdge").value_or(engine::Color{0.f, 0.f, 0.f, 0.7f});
  const engine::Color mark = engine::Palette::Find("mark").value_or(engine::Color{0.92f, 0.88f, 0.8f, 0.9f});
  // Half sides of 3.5 and 1.5 make squares 7 and 3 wide, leaving a rim of 2.
  quads.push_back(Square(cx, cy, 3.5f, edge));
  quads.push_back(Square(cx, cy, 1.5f, mark));
}

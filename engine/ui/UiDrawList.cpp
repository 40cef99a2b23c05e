/*
 * Flattens the live canvases into one list of quads, back to front. Each root canvas is walked
 * depth first, with sorting order, group alpha and clip rectangle handed down by value, so a
 * change made for one object reaches its descendants and not its siblings. Images and texts write
 * their quads into a scratch list, which are then dropped, marked for clipping or kept as entries.
 * Once the walks are over, the entries are sorted by sorting order and glyph quads get their final
 * texture coordinates, which is why finishing must come last.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiTextQuads.h"

namespace engine {

namespace {

// Screen pixels, origin at the top left.
struct PixelRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  // Intersecting two rectangles that lie apart gives inverted edges, which count as empty here.
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  PixelRect Intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  // Shared edges count as inside for Holds and as outside for Misses, so a quad that just touches
  // the clip is dropped.
  bool Holds(const UiDrawQuad& q) const { return q.x0 >= x0 && q.y0 >= y0 && q.x1 <= x1 && q.y1 <= y1; }
  bool Misses(const UiDrawQuad& q) const { return q.x1 <= x0 || q.x0 >= x1 || q.y1 <= y0 || q.y0 >= y1; }
};

// Interface rectangles have y upwards, so the top edge comes from max.y: on a screen 1080 high, y
// from 100 to 300 becomes 780 to 980.
PixelRect ToPixels(const UiRect& r, Vector2 screen) {
  return {r.min.x, screen.y - r.max.y, r.max.x, screen.y - r.min.y};
}

UiDrawQuad QuadOver(const PixelRect& r, Color color) {
  UiDrawQuad quad;
  quad.x0 = r.x0;
  quad.y0 = r.y0;
  quad.x1 = r.x1;
  quad.y1 = r.y1;
  quad.color = color;
  return quad;
}

// The part `from`..`to` (fractions across, then down) of a quad, its texture cut to match.
UiDrawQuad Part(const UiDrawQuad& whole, float fromX, float fromY, float toX, float toY) {
  // Taking 0 to 0.25 across a quad from x 100 to 300 gives x 100 to 150 and the first quarter of
  // its texture range, so the picture is cut and not squeezed.
  UiDrawQuad part = whole;
  const auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  part.x0 = lerp(whole.x0, whole.x1, fromX);
  part.x1 = lerp(whole.x0, whole.x1, toX);
  part.y0 = lerp(whole.y0, whole.y1, fromY);
  part.y1 = lerp(whole.y0, whole.y1, toY);
  part.u0 = lerp(whole.u0, whole.u1, fromX);
  part.u1 = lerp(whole.u0, whole.u1, toX);
  part.v0 = lerp(whole.v0, whole.v1, fromY);
  part.v1 = lerp(whole.v0, whole.v1, toY);
  return part;
}

// A radial fill as its whole quarters, in the order it sweeps them: a quad list cannot draw
// the slanted edge of the quarter being filled, so that one appears only when complete.
void AppendRadialQuarters(const Image& image, const UiDrawQuad& whole, std::vector<UiDrawQuad>& out) {
  if (image.FillAmount() >= 1.f) {
    out.push_back(whole);
    return;
  }
  // Quarters by their top-left fraction; clockwise from the bottom: lower left, upper left,
  // upper right, lower right.
  constexpr std::array<std::pair<float, float>, 4> kClockwise{{{0.f, 0.5f}, {0.f, 0.f}, {0.5f, 0.f}, {0.5f, 0.5f}}};
  const int origin = std::clamp(image.FillOrigin(), 0, 3);  // bottom, right, top, left
  // Rounds down to whole quarters: 0.6 gives 2.4 and so two quarters, and anything under 0.25
  // draws nothing.
  const int quarters = static_cast<int>(image.FillAmount() * 4.f);
  for (int i = 0; i < quarters; ++i) {
    // From the bottom (origin 0), clockwise gives 0, 1, 2 and so starts lower left, while the
    // other way gives 3, 2, 1 and starts lower right. The 8 keeps the sum positive before the
    // remainder: its smallest value is 3 - 3 - 3 + 8 = 5.
    const int index = image.FillClockwise() ? (4 - origin + i) % 4 : (3 - origin - i + 8) % 4;
    const auto [x, y] = kClockwise[static_cast<size_t>(index)];
    out.push_back(Part(whole, x, y, x + 0.5f, y + 0.5f));
  }
}

void AppendFilled(const Image& image, const UiDrawQuad& whole, std::vector<UiDrawQuad>& out) {
  const float amount = image.FillAmount();
  if (amount <= 0.f) return;
  const bool fromEnd = image.FillOrigin() == 1;
  switch (image.GetFillMethod()) {
    case FillMethod::Horizontal:  // origin 0 left, 1 right
      out.push_back(fromEnd ? Part(whole, 1.f - amount, 0.f, 1.f, 1.f) : Part(whole, 0.f, 0.f, amount, 1.f));
      return;
    case FillMethod::Vertical:  // origin 0 bottom, 1 top
      // Fractions run downwards here, so a fill of 0.25 from the bottom is the part from 0.75 to
      // 1.
      out.push_back(fromEnd ? Part(whole, 0.f, 0.f, 1.f, amount) : Part(whole, 0.f, 1.f - amount, 1.f, 1.f));
      return;
    case FillMethod::Radial360:
      AppendRadialQuarters(image, whole, out);
      return;
  }
}

// The sprite's shape, centred in `r` as large as fits.
PixelRect FitAspect(const PixelRect& r, const Texture2D& sprite) {
  const float width = r.x1 - r.x0, height = r.y1 - r.y0;
  const float aspect = static_cast<float>(sprite.Width()) / static_cast<float>(sprite.Height());
  // A square sprite in a 200 by 100 area gets min(200, 100) = 100 wide and min(100, 200) = 100
  // high, leaving 50 free on either side.
  const float fitWidth = std::min(width, height * aspect), fitHeight = std::min(height, width / aspect);
  const float cx = (r.x0 + r.x1) * 0.5f, cy = (r.y0 + r.y1) * 0.5f;
  return {cx - fitWidth * 0.5f, cy - fitHeight * 0.5f, cx + fitWidth * 0.5f, cy + fitHeight * 0.5f};
}

// A quad waiting to be sorted. The order is kept beside it because nested canvases can set their
// own.
struct Entry {
  int sortingOrder = 0;
  bool glyph = false;  // texture coordinates in atlas pixels until Finish
  UiDrawQuad quad;
};

// Call AddCanvas for each root canvas, then Finish once, as it moves the quads out of the entries.
class DrawListBuilder {
 public:
  explicit DrawListBuilder(Vector2 screen) : screen_(screen) {}

  void AddCanvas(Canvas& canvas) {
    // Tints are gathered before the walk because a control may tint a graphic that is visited
    // earlier than the control itself.
    tints_.clear();
    CollectTints(canvas.GetGameObject());
    // Groups on plain objects above the canvas count too.
    const Transform* above = canvas.GetTransform().Parent();
    // Starts at the parent, since the canvas object's own groups are applied when Visit reaches it
    // and would otherwise count twice.
    const float alpha = above ? GroupAlpha(above->GetGameObject()) : 1.f;
    Visit(canvas.GetGameObject(), canvas.SortingOrder(), alpha, std::nullopt);
  }

  std::vector<UiDrawQuad> Finish() {
    // The sort must be stable: entries with equal order keep the sequence of the walk, which puts
    // children over parents and later siblings over earlier ones.
    if (!std::ranges::is_sorted(entries_, {}, &Entry::sortingOrder))
      std::ranges::stable_sort(entries_, {}, &Entry::sortingOrder);
    GlyphAtlas& atlas = UiAssets::Atlas();
    std::shared_ptr<const Texture2D> atlasTexture;
    const bool anyGlyph = std::ranges::any_of(entries_, &Entry::glyph);
    if (anyGlyph) atlasTexture = atlas.Texture();
    // Glyph coordinates are divided only now, by the size the atlas has after all texts were
    // added, so every glyph quad uses the same scale. A u of 128 in an atlas 512 wide becomes
    // 0.25.
    const auto width = static_cast<float>(atlas.Width()), height = static_cast<float>(atlas.Height());
    std::vector<UiDrawQuad> quads;
    quads.reserve(entries_.size());
    for (Entry& entry : entries_) {
      if (entry.glyph) {
        entry.quad.u0 /= width;
        entry.quad.u1 /= width;
        entry.quad.v0 /= height;
        entry.quad.v1 /= height;
        entry.quad.texture = atlasTexture;
        entry.quad.textureVersion = atlas.Version();
      }
      quads.push_back(std::move(entry.quad));
    }
    return quads;
  }

 private:
  // The state each control shows as a tint of its target graphic.
  void CollectTints(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (const Selectable* control : object.GetComponents<Selectable>())
      if (control->Enabled() && control->TargetGraphic())
        tints_.emplace_back(control->TargetGraphic(), control->CurrentTint());
    for (const Transform* child : object.GetTransform().Children()) CollectTints(child->GetGameObject());
  }

  Color TintOf(const Graphic& graphic) const {
    // The first control found wins when two tint the same graphic. White leaves the colour
    // unchanged, as the tint is multiplied in.
    for (const auto& [target, tint] : tints_)
      if (target == &graphic) return tint;
    return Color::White();
  }

  // What the walk reads of one object, gathered in a single pass over its components.
  struct Parts {
    // Pointers are borrowed from the object and stay null when it has no such component.
    const Canvas* canvas = nullptr;
    const RectTransform* rect = nullptr;
    const RectMask* mask = nullptr;
    const ScrollRect* scroll = nullptr;
    std::vector<const Graphic*> graphics;
  };

  // The alpha of the canvas groups from here up, as GroupAlpha reads it: enabled groups
  // multiply until one ignores those above it.
  static void ApplyGroup(const CanvasGroup& group, float& own, bool& inherits) {
    // Once a group ignores its parents, the remaining groups on the same object are skipped as
    // well.
    if (!group.Enabled() || !inherits) return;
    own *= group.Alpha();
    inherits = !group.IgnoreParentGroups();
  }

  // `alpha` comes in as the value from above and leaves as the value for this object and its
  // children.
  static Parts PartsOf(const GameObject& object, float& alpha) {
    Parts parts;
    float own = 1.f;
    bool inherits = true;
    for (const auto& component : object.Components()) {
      // Compares the dynamic type exactly, so a class derived from one of these would not be
      // picked up.
      const std::type_info& type = typeid(*component);
      // Images and texts are the graphics that draw; exact types spare a cast for each.
      if (type == typeid(Image) || type == typeid(Text))
        parts.graphics.push_back(static_cast<const Graphic*>(component.get()));
      else if (type == typeid(RectTransform))
        parts.rect = static_cast<const RectTransform*>(component.get());
      else if (type == typeid(Canvas))
        parts.canvas = static_cast<const Canvas*>(component.get());
      else if (type == typeid(CanvasGroup))
        ApplyGroup(static_cast<const CanvasGroup&>(*component), own, inherits);
      else if (type == typeid(RectMask))
        parts.mask = static_cast<const RectMask*>(component.get());
      else if (type == typeid(ScrollRect))
        parts.scroll = static_cast<const ScrollRect*>(component.get());
    }
    // With 0.5 from above and a group of 0.8, the result is 0.4, or 0.8 if the group ignores its
    // parents.
    alpha = inherits ? alpha * own : own;
    return parts;
  }

  void Visit(const GameObject& object, int sortingOrder, float alpha, std::optional<PixelRect> clip) {
    if (!object.ActiveInHierarchy()) return;
    const Parts parts = PartsOf(object, alpha);
    if (parts.canvas) {
      // A disabled canvas hides its whole subtree, nested canvases included.
      if (!parts.canvas->Enabled()) return;
      sortingOrder = parts.canvas->SortingOrder();
    }
    // The viewport's clip is applied on reaching the content object, not at the scroll view, so
    // scrollbars and other children beside the content are not cut by it. The content's own
    // graphics are.
    if (const auto content = std::ranges::find(scrollViews_, &object, &ScrollClip::content);
        content != scrollViews_.end())
      clip = Narrow(clip, content->view);
    for (const Graphic* graphic : parts.graphics)
      if (graphic->Enabled() && parts.rect) AddGraphic(*graphic, *parts.rect, sortingOrder, alpha, clip);

    // Comes after the object's own graphics, so a mask cuts its children but not the image on the
    // same object.
    if (parts.mask && parts.mask->Enabled() && parts.rect)
      clip = Narrow(clip, ToPixels(parts.rect->ScreenRect(screen_), screen_));
    const size_t scrollViewsBefore = scrollViews_.size();
    if (parts.scroll && parts.scroll->Enabled() && parts.scroll->Content())
      if (const RectTransform* view = parts.scroll->Viewport())
        scrollViews_.push_back(
            {&parts.scroll->Content()->GetGameObject(), ToPixels(view->ScreenRect(screen_), screen_)});
    for (const Transform* child : object.GetTransform().Children())
      Visit(child->GetGameObject(), sortingOrder, alpha, clip);
    // Drops the clip pushed above, so it holds only for this object's descendants.
    scrollViews_.resize(scrollViewsBefore);
  }

  // No clip means unbounded, so the first one is taken as it is; later ones can only shrink it.
  static PixelRect Narrow(const std::optional<PixelRect>& clip, const PixelRect& by) {
    return clip ? clip->Intersect(by) : by;
  }

  void AddGraphic(const Graphic& graphic, const RectTransform& rect, int sortingOrder, float alpha,
                  const std::optional<PixelRect>& clip) {
    Color color = graphic.GetColor() * TintOf(graphic);
    color.a *= alpha;
    // Fully transparent graphics leave no quads at all, so they do not appear in inspection
    // either.
    if (color.a <= 0.f) return;
    scratch_.clear();
    bool glyphs = false;
    // Whatever is not an Image here is a Text, because PartsOf collects just these two; the cast
    // below relies on it. Without fonts there is no shape cache and the text adds nothing.
    if (typeid(graphic) == typeid(Image)) {
      AppendImage(static_cast<const Image&>(graphic), ToPixels(rect.ScreenRect(screen_), screen_), color);
    } else if (ShapedLineCache* shapes = UiAssets::Shapes()) {
      AppendTextQuads(static_cast<const Text&>(graphic), screen_, color, *shapes, UiAssets::Atlas(), scratch_);
      glyphs = true;
    }
    for (UiDrawQuad& quad : scratch_) {
      quad.source = &graphic;
      Add(std::move(quad), sortingOrder, glyphs, clip);
    }
  }

  void AppendImage(const Image& image, const PixelRect& area, Color color) {
    // An image with no sprite name and one whose picture cannot be read both end up as a plain
    // coloured rectangle.
    std::shared_ptr<const Texture2D> sprite = image.Sprite().empty() ? nullptr : UiAssets::Sprite(image.Sprite());
    const PixelRect shown = sprite && image.PreserveAspect() ? FitAspect(area, *sprite) : area;
    UiDrawQuad whole = QuadOver(shown, color);
    if (sprite) {
      whole.texture = std::move(sprite);
      whole.textureVersion = 1;  // a sprite's pixels never change once read
    }
    if (image.Type() == ImageType::Filled)
      AppendFilled(image, whole, scratch_);
    else
      scratch_.push_back(std::move(whole));
  }

  void Add(UiDrawQuad quad, int sortingOrder, bool glyph, const std::optional<PixelRect>& clip) {
    if (quad.x1 <= quad.x0 || quad.y1 <= quad.y0) return;
    if (clip) {
      if (clip->Empty() || clip->Misses(quad)) return;
      // A quad that crosses the clip edge keeps its full rectangle and texture range and carries
      // the clip along. One wholly inside stays unmarked, so the clip need not be applied to it.
      if (!clip->Holds(quad)) {
        quad.clipped = true;
        quad.clipX0 = clip->x0;
        quad.clipY0 = clip->y0;
        quad.clipX1 = clip->x1;
        quad.clipY1 = clip->y1;
      }
    }
    entries_.push_back({sortingOrder, glyph, std::move(quad)});
  }

  struct ScrollClip {
    const GameObject* content = nullptr;
    PixelRect view;
  };

  Vector2 screen_;
  std::vector<Entry> entries_;
  // Quads of the graphic being added, emptied for each one so that its memory is reused.
  std::vector<UiDrawQuad> scratch_;
  std::vector<std::pair<const Graphic*, Color>> tints_;
  std::vector<ScrollClip> scrollViews_;  // of the scroll views above the object being visited
};

}  // namespace

std::vector<UiDrawQuad> BuildUiDrawList(int screenWidth, int screenHeight) {
  // A screen without area has nothing to draw, and no canvas is touched.
  if (screenWidth <= 0 || screenHeight <= 0) return {};
  DrawListBuilder builder({static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
  // Nested canvases are drawn with their root's walk, so hierarchy order holds across them.
  for (Canvas* canvas : Canvas::Live())
    if (Canvas::RootOf(canvas->GetGameObject()) == canvas) builder.AddCanvas(*canvas);
  return builder.Finish();
}

}  // namespace engine

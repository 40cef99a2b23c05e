/*
 * Caches rendered glyphs by face, glyph and pixel size, and packs their pixels into one growing
 * picture. Find renders on a miss, Pack copies the coverage onto the current shelf, and MakeRoom
 * opens a new shelf or grows the picture first. Keys hold the face's address, so a face must
 * outlive its use here.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Report.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace engine {

namespace {
// Empty pixels between glyphs, so smoothing never bleeds a neighbour in.
constexpr int kPadding = 1;
}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
  const size_t h = std::hash<const void*>()(k.face);
  // The shift keeps sizes below 65536 clear of the glyph's bits: glyph 3 at size 40 gives 196608 ^
  // 40 = 196648.
  return h ^ (std::hash<uint64_t>()((uint64_t{k.glyph} << 16) ^ static_cast<uint64_t>(k.pixelSize)) * 31);
}

std::optional<AtlasGlyph> GlyphAtlas::Find(const FontFace& face, uint32_t glyph, int pixelSize) {
  const Key key{&face, glyph, pixelSize};
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  std::optional<AtlasGlyph> placed;
  if (auto bitmap = face.Render(glyph, pixelSize)) {
    placed = Pack(*bitmap);
    if (!placed) return std::nullopt;  // full: not remembered, in case the picture is rebuilt
  }
  // A glyph the font cannot draw is stored as an empty optional, so it is not rendered again on
  // each request.
  glyphs_.emplace(key, placed);
  return placed;
}

std::optional<AtlasGlyph> GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  AtlasGlyph placed{0, 0, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
  // A glyph without ink takes no room and leaves the version alone, so no new texture is made for
  // it.
  if (bitmap.width == 0 || bitmap.height == 0) return placed;
  if (!MakeRoom(bitmap.width + kPadding, bitmap.height + kPadding)) {
    Report("text").Once().Error("the glyph atlas is full at {}x{}; new glyphs are not drawn", width_, height_);
    return std::nullopt;
  }
  placed.x = shelfX_;
  placed.y = shelfY_;
  for (int row = 0; row < bitmap.height; ++row) {
    uint8_t* out = &pixels_[(static_cast<size_t>(placed.y + row) * width_ + placed.x) * 4];
    for (int col = 0; col < bitmap.width; ++col, out += 4) {
      out[0] = out[1] = out[2] = 255;
      out[3] = bitmap.coverage[static_cast<size_t>(row) * bitmap.width + col];
    }
  }
  shelfX_ += bitmap.width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, bitmap.height + kPadding);
  ++version_;
  return placed;
}

bool GlyphAtlas::MakeRoom(int width, int height) {
  while (width > width_)
    if (!Grow()) return false;
  // In a 256 wide picture with shelfX_ at 250, a padded width of 11 would end at 261, so a new
  // shelf starts below the tallest glyph of this one.
  if (shelfX_ + width > width_) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  while (shelfY_ + height > height_)
    if (!Grow()) return false;
  return true;
}

// Taller first, then wider: rows already packed keep their place either way.
bool GlyphAtlas::Grow() {
  // A square picture widens and a wide one gets taller: 256x256, 512x256, 512x512. Rows are
  // contiguous, so extra height only appends zeroed, transparent pixels, while extra width means
  // copying each row to its new offset.
  if (height_ < width_ && height_ * 2 <= Texture2D::kMaxSize) {
    pixels_.resize(pixels_.size() * 2);
    height_ *= 2;
    return true;
  }
  if (width_ * 2 > Texture2D::kMaxSize) return false;
  std::vector<uint8_t> wider(pixels_.size() * 2);
  const size_t rowBytes = static_cast<size_t>(width_) * 4;
  for (int row = 0; row < height_; ++row)
    std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                wider.begin() + static_cast<std::ptrdiff_t>(row * rowBytes * 2));
  pixels_ = std::move(wider);
  width_ *= 2;
  return true;
}

std::shared_ptr<const Texture2D> GlyphAtlas::Texture() {
  // The versions start at 1 and 0, so the first call builds a texture. If a rebuild fails, the
  // previous texture is returned and the next call tries again.
  if (texture_ && textureVersion_ == version_) return texture_;
  if (auto texture = Texture2D::FromPixels(width_, height_, pixels_)) {
    texture_ = std::make_shared<const Texture2D>(std::move(*texture));
    textureVersion_ = version_;
  }
  return texture_;
}

}  // namespace engine

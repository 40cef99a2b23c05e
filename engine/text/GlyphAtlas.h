#pragma once
// Drawn glyphs packed into one RGBA picture (white, the coverage in alpha, so a quad's colour
// tints it). Glyphs are added on first use and kept; the picture grows when full, and every
// added glyph changes the version, so the renderer knows to upload it again.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/text/FontFace.h"

namespace engine {

// Where a glyph sits in the atlas, in pixels; `left` and `top` as in GlyphBitmap.
struct AtlasGlyph {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
};

class GlyphAtlas {
 public:
  static constexpr int kStartSize = 256;

  // The glyph at that size, drawn and packed if new; nothing when the font cannot draw it or
  // the atlas is full at Texture2D::kMaxSize (logged once). Glyphs without ink (spaces) come
  // back with a zero size.
  std::optional<AtlasGlyph> Find(const FontFace& face, uint32_t glyph, int pixelSize);

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint64_t Version() const { return version_; }
  // The picture as of now, remade only after glyphs were added.
  std::shared_ptr<const Texture2D> Texture();

 private:
  struct Key {
    const FontFace* face = nullptr;
    uint32_t glyph = 0;
    int pixelSize = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };

  std::optional<AtlasGlyph> Pack(const GlyphBitmap& bitmap);
  // Grows until the current shelf, or a new one, takes a glyph of this size (padding included).
  bool MakeRoom(int width, int height);
  bool Grow();

  std::unordered_map<Key, std::optional<AtlasGlyph>, KeyHash> glyphs_;
  std::vector<uint8_t> pixels_ = std::vector<uint8_t>(size_t{kStartSize} * kStartSize * 4);
  int width_ = kStartSize;
  int height_ = kStartSize;
  // Shelf packing: rows of glyphs, each as tall as its tallest.
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  uint64_t version_ = 1;
  uint64_t textureVersion_ = 0;
  std::shared_ptr<const Texture2D> texture_;
};

}  // namespace engine

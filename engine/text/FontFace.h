#pragma once
// One font file, open for shaping (HarfBuzz) and for drawing glyphs (FreeType). Shaping uses
// the outlines' own advances, unhinted, so a run measures the same at every size up to scale.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;
struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// A glyph's coverage, one byte a pixel, rows from the top; `left` and `top` place its top-left
// corner from the pen position on the baseline, in pixels, y up.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

class FontFace {
 public:
  // Nothing, after logging why, for a missing, unreadable or damaged file. `index` picks a face
  // of a collection file; faces of one file share its bytes.
  static std::unique_ptr<FontFace> Load(const std::filesystem::path& file, int index = 0);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& FileName() const { return fileName_; }
  // Per unit of font size, y up: ascender positive, descender negative.
  float Ascender() const { return ascender_; }
  float Descender() const { return descender_; }
  // From one baseline to the next, per unit of font size.
  float LineHeight() const { return lineHeight_; }
  bool HasGlyphFor(char32_t codepoint) const;
  // The glyph drawn at a size in whole pixels; nothing for a glyph the font cannot draw.
  std::optional<GlyphBitmap> Render(uint32_t glyph, int pixelSize) const;

  // Shaping positions come in font units at this scale; divide by it for units of font size.
  float UnitsPerEm() const { return unitsPerEm_; }
  hb_font_t* ShapingFont() const { return hbFont_; }

 private:
  FontFace() = default;

  std::string fileName_;
  std::shared_ptr<const std::vector<char>> bytes_;  // both libraries read the file from here
  std::shared_ptr<FT_LibraryRec_> freeType_;
  FT_FaceRec_* ftFace_ = nullptr;
  hb_blob_t* hbBlob_ = nullptr;
  hb_face_t* hbFace_ = nullptr;
  hb_font_t* hbFont_ = nullptr;
  float unitsPerEm_ = 1000.f;
  float ascender_ = 0.8f;
  float descender_ = -0.2f;
  float lineHeight_ = 1.2f;
};

}  // namespace engine

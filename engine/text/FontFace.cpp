/*
 * Opens one face of a font file in FreeType and HarfBuzz at once, both working on a single copy of
 * the file in memory. Load gets the bytes from a cache shared by path, takes a reference on the
 * shared FreeType library, then builds the HarfBuzz blob, face and font on top of each other. Each
 * FontFace holds strong references to the bytes and the library, while the caches hold weak ones,
 * so both are freed with the last face that uses them.
 */
#include "engine/text/FontFace.h"

#include "engine/core/Report.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>
#include <algorithm>
#include <cstddef>
#include <fstream>
#include <limits>
#include <map>

namespace engine {

namespace {

// Larger than any font the game ships or finds on the system; a bigger file is not a font.
constexpr std::uintmax_t kMaxFontBytes = 64u << 20;
constexpr int kMaxPixelSize = 512;

// The static weak pointer lets later faces join the library that is already running; once the last
// face is gone, the next call starts a new one.
std::shared_ptr<FT_LibraryRec_> SharedFreeType() {
  static std::weak_ptr<FT_LibraryRec_> shared;
  if (auto library = shared.lock()) return library;
  FT_Library raw = nullptr;
  if (FT_Init_FreeType(&raw) != 0) return nullptr;
  std::shared_ptr<FT_LibraryRec_> library(raw, [](FT_Library l) { FT_Done_FreeType(l); });
  shared = library;
  return library;
}

std::shared_ptr<const std::vector<char>> ReadFontFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return Report("text").Fail(nullptr, "no font at '{}': {}", file.string(), ec.message());
  // The size is checked before the buffer is allocated, so an empty or oversized file costs no
  // memory.
  if (size == 0 || size > kMaxFontBytes)
    return Report("text").Fail(nullptr, "'{}' is {} bytes, not a font", file.string(), size);
  std::vector<char> bytes(static_cast<size_t>(size));
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    return Report("text").Fail(nullptr, "cannot read the font '{}'", file.string());
  }
  return std::make_shared<const std::vector<char>>(std::move(bytes));
}

// A collection of several faces (the CJK fonts are one such file of 20 MB) is read once.
std::shared_ptr<const std::vector<char>> SharedFontBytes(const std::filesystem::path& file) {
  static std::map<std::string, std::weak_ptr<const std::vector<char>>> shared;
  // The key is the path as written, so two spellings of one path are read separately. Map
  // references stay valid, so the entry can be filled after the read.
  auto& entry = shared[file.string()];
  if (auto bytes = entry.lock()) return bytes;
  auto bytes = ReadFontFile(file);
  // A failed read stores null here, so the next call tries the file again.
  entry = bytes;
  return bytes;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Load(const std::filesystem::path& file, int index) {
  auto bytes = SharedFontBytes(file);
  if (!bytes) return nullptr;
  std::unique_ptr<FontFace> face(new FontFace());
  face->fileName_ = file.filename().string();
  face->bytes_ = std::move(bytes);
  face->freeType_ = SharedFreeType();
  const std::vector<char>& data = *face->bytes_;
  // FreeType does not copy the memory it is given, so bytes_ must live as long as ftFace_. On
  // failure the half-built face is destroyed on return, which is why the destructor tests each
  // handle.
  if (!face->freeType_ ||
      FT_New_Memory_Face(face->freeType_.get(), reinterpret_cast<const FT_Byte*>(data.data()),
                         static_cast<FT_Long>(data.size()), index, &face->ftFace_) != 0 ||
      !FT_IS_SCALABLE(face->ftFace_)) {
    return Report("text").Fail(nullptr, "'{}' (face {}) is not a font that can be drawn at any size", file.string(),
                               index);
  }
  // The blob only points at the bytes and has no destroy callback; bytes_ keeps ownership.
  face->hbBlob_ =
      hb_blob_create(data.data(), static_cast<unsigned>(data.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  face->hbFace_ = hb_face_create(face->hbBlob_, static_cast<unsigned>(index));
  face->hbFont_ = hb_font_create(face->hbFace_);
  hb_ot_font_set_funcs(face->hbFont_);
  const unsigned upem = std::max(1u, hb_face_get_upem(face->hbFace_));
  // A scale equal to the units per em makes HarfBuzz answer in font units, which UnitsPerEm()
  // turns into units of font size.
  hb_font_set_scale(face->hbFont_, static_cast<int>(upem), static_cast<int>(upem));
  face->unitsPerEm_ = static_cast<float>(upem);

  hb_font_extents_t extents{};
  // An ascender of 800, a descender of -200 and a line gap of 200 at 1000 units give 0.8, -0.2 and
  // 1.2. A font without these metrics keeps the defaults from the header.
  if (hb_font_get_h_extents(face->hbFont_, &extents)) {
    face->ascender_ = static_cast<float>(extents.ascender) / face->unitsPerEm_;
    face->descender_ = static_cast<float>(extents.descender) / face->unitsPerEm_;
    face->lineHeight_ = static_cast<float>(extents.ascender - extents.descender + extents.line_gap) / face->unitsPerEm_;
  }
  return face;
}

// This body runs before the members are destroyed, so the FreeType face is closed while its
// library and bytes still exist.
FontFace::~FontFace() {
  if (hbFont_) hb_font_destroy(hbFont_);
  if (hbFace_) hb_face_destroy(hbFace_);
  if (hbBlob_) hb_blob_destroy(hbBlob_);
  if (ftFace_) FT_Done_Face(ftFace_);
}

bool FontFace::HasGlyphFor(char32_t codepoint) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(hbFont_, codepoint, &glyph) != 0;
}

std::optional<GlyphBitmap> FontFace::Render(uint32_t glyph, int pixelSize) const {
  // A size of 0 is drawn at 1 and a size of 2000 at 512.
  const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
  if (FT_Set_Pixel_Sizes(ftFace_, 0, static_cast<FT_UInt>(size)) != 0 ||
      FT_Load_Glyph(ftFace_, glyph, FT_LOAD_DEFAULT | FT_LOAD_RENDER) != 0)
    return std::nullopt;
  // The slot belongs to the face and is overwritten by its next load, so the pixels are copied
  // out. For the same reason one face must not render on two threads at once, though the method is
  // const.
  const FT_GlyphSlot slot = ftFace_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // Colour and one-bit glyphs are not used by the game's fonts.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return std::nullopt;
  GlyphBitmap out;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int row = 0; row < out.height; ++row) {
    // Pitch is the distance in bytes between rows and may exceed the width, so rows are copied one
    // by one into a tightly packed buffer.
    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::copy_n(source, out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
  }
  return out;
}

}  // namespace engine

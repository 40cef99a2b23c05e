#include "engine/text/TextShaper.h"

#include <hb.h>

#include <algorithm>
#include <memory>

#include "engine/text/BidiRuns.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Below the Hebrew block every letter runs left to right, so the bidi pass can be skipped.
constexpr char32_t kFirstRightToLeft = 0x0590;

struct DecodedText {
  std::u32string codepoints;
  std::vector<size_t> bytes;  // where each code point starts
};

// Malformed sequences become U+FFFD, one per bad byte, so shaping never reads past the text.
DecodedText Decode(std::string_view utf8) {
  DecodedText out;
  out.codepoints.reserve(utf8.size());
  out.bytes.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + length <= utf8.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (valid && (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
    out.bytes.push_back(i);
    out.codepoints.push_back(valid ? cp : kReplacement);
    i += valid ? length : 1;
  }
  return out;
}

// The face one letter is set in: a letter of a script of its own (Hebrew and Arabic onwards) in
// the preferred stand-in, since the theme's fonts draw those poorly if at all; else the named
// font, else the first that has it. A letter no font has stays with the named one.
const FontFace& FaceForLetter(const FontLibrary& library, const std::vector<const FontFace*>& faces,
                              const FontFace& named, char32_t c) {
  if (c >= kFirstRightToLeft && library.HasPreferred() && faces.front()->HasGlyphFor(c)) return *faces.front();
  if (named.HasGlyphFor(c)) return named;
  for (const FontFace* face : faces)
    if (face->HasGlyphFor(c)) return *face;
  return named;
}

struct FaceSpan {
  const FontFace* face = nullptr;
  size_t start = 0;  // code points, logical order
  size_t length = 0;
};

// A run cut where the face changes. A letter the current face also has stays in it (digits and
// punctuation in a Thai or Japanese sentence), unless its script prefers another face.
std::vector<FaceSpan> FaceSpans(const FontLibrary& library, const FontFace& named, std::u32string_view text,
                                const BidiRun& run) {
  const auto faces = library.Faces();
  std::vector<FaceSpan> spans;
  for (size_t i = run.start; i < run.start + run.length; ++i) {
    const char32_t c = text[i];
    FaceSpan* current = spans.empty() ? nullptr : &spans.back();
    const FontFace& wanted = FaceForLetter(library, faces, named, c);
    const bool keep = current && (c <= U' ' || current->face == &wanted ||
                                  (current->face->HasGlyphFor(c) &&
                                   (c < kFirstRightToLeft || !library.HasPreferred() || &wanted != faces.front())));
    if (keep)
      ++current->length;
    else
      spans.push_back({&wanted, i, 1});
  }
  return spans;
}

std::vector<BidiRun> RunsOf(std::u32string_view text) {
  if (std::ranges::all_of(text, [](char32_t c) { return c < kFirstRightToLeft; })) return {{0, text.size(), false}};
  return VisualRuns(text);
}

struct BufferDeleter {
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

hb_buffer_t* ReusedBuffer() {
  static std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
  hb_buffer_clear_contents(buffer.get());
  return buffer.get();
}

void ShapeRun(const FontFace& face, const DecodedText& text, const BidiRun& run, float fontSize, ShapedLine& line) {
  hb_buffer_t* buffer = ReusedBuffer();
  // The whole line goes in as context, so letters join across the run's ends.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.codepoints.data()),
                      static_cast<int>(text.codepoints.size()), static_cast<unsigned>(run.start),
                      static_cast<int>(run.length));
  hb_buffer_set_direction(buffer, run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.ShapingFont(), buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const float scale = fontSize / face.UnitsPerEm();
  for (unsigned i = 0; i < count; ++i) {
    line.glyphs.push_back({&face, infos[i].codepoint, line.advance + static_cast<float>(positions[i].x_offset) * scale,
                           static_cast<float>(positions[i].y_offset) * scale, text.bytes[infos[i].cluster]});
    line.advance += static_cast<float>(positions[i].x_advance) * scale;
  }
}

}  // namespace

ShapedLine ShapeLine(const FontLibrary& library, std::string_view utf8, std::string_view font, float fontSize) {
  ShapedLine line;
  if (library.Empty() || utf8.empty()) return line;
  const DecodedText text = Decode(utf8);
  const FontFace& named = library.Resolve(font);
  for (const BidiRun& run : RunsOf(text.codepoints)) {
    auto spans = FaceSpans(library, named, text.codepoints, run);
    // Right to left, the run's later spans stand further left.
    if (run.rightToLeft) std::ranges::reverse(spans);
    for (const FaceSpan& span : spans)
      ShapeRun(*span.face, text, {span.start, span.length, run.rightToLeft}, fontSize, line);
  }
  return line;
}

}  // namespace engine

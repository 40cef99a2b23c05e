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

bool Covers(const FontFace& face, std::u32string_view text) {
  return std::ranges::all_of(text, [&](char32_t c) { return c <= U' ' || face.HasGlyphFor(c); });
}

// A stretch in a script of its own (Hebrew and Arabic onwards) is set in the preferred
// stand-in when that has it all: the theme's fonts draw those letters poorly if at all.
const FontFace& FaceFor(const FontLibrary& library, const FontFace& named, std::u32string_view text) {
  const auto faces = library.Faces();
  const bool ownScript = std::ranges::any_of(text, [](char32_t c) { return c >= kFirstRightToLeft; });
  if (ownScript && !faces.empty() && faces.front() != &named && library.HasPreferred() && Covers(*faces.front(), text))
    return *faces.front();
  if (Covers(named, text)) return named;
  for (const FontFace* face : faces)
    if (Covers(*face, text)) return *face;
  return named;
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
    const std::u32string_view part = std::u32string_view(text.codepoints).substr(run.start, run.length);
    ShapeRun(FaceFor(library, named, part), text, run, fontSize, line);
  }
  return line;
}

}  // namespace engine

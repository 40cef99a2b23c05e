#include "engine/text/FontLibrary.h"

#include "engine/core/Report.h"

#include <fontconfig/fontconfig.h>
#include <algorithm>

namespace engine {

bool FontLibrary::AddFile(const FontFile& file, std::string name) {
  // The name is tested before loading, so a duplicate costs no file read.
  if (std::ranges::any_of(faces_, [&](const auto& entry) { return entry.first == name; })) {
    return Report("text").Fail(false, "the font name '{}' is taken; '{}' is not used", name, file.path.string());
  }
  auto face = FontFace::Load(file.path, file.index);
  if (!face) return false;
  faces_.emplace_back(std::move(name), std::move(face));
  return true;
}

const FontFace& FontLibrary::Resolve(std::string_view name) const {
  for (const auto& [faceName, face] : faces_)
    if (faceName == name) return *face;
  return *faces_.front().second;
}

std::vector<const FontFace*> FontLibrary::Faces() const {
  std::vector<const FontFace*> faces;
  faces.reserve(faces_.size() + 1);
  if (preferred_) faces.push_back(preferred_);
  // The preferred face already leads the list and is skipped here, so no face is tried twice.
  for (const auto& entry : faces_)
    if (entry.second.get() != preferred_) faces.push_back(entry.second.get());
  return faces;
}

void FontLibrary::PreferStandIn(std::string_view name) {
  // Cleared first, so an unknown name also undoes an earlier preference.
  preferred_ = nullptr;
  for (const auto& [faceName, face] : faces_)
    if (faceName == name) preferred_ = face.get();
}

std::optional<FontFile> FontLibrary::FindSystemFont(std::string_view family) {
  if (!FcInit()) return std::nullopt;
  const std::string familyName(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FontFile> file;
  FcChar8* matchedFamily = nullptr;
  FcChar8* matchedFile = nullptr;
  int index = 0;
  // Fontconfig answers with its closest font even when the family is absent, so the match counts
  // only if its first family name equals the request, ignoring case.
  if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch &&
      FcStrCmpIgnoreCase(matchedFamily, reinterpret_cast<const FcChar8*>(familyName.c_str())) == 0) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The strings belong to the match, so the path is copied before the pattern is destroyed.
    file = FontFile{reinterpret_cast<const char*>(matchedFile), index};
  }
  FcPatternDestroy(match);
  return file;
}

}  // namespace engine

#pragma once
// Shaped lines kept by font, size and text: an interface shapes the same few labels every
// frame, and line breaking measures the same words many times over.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextShaper.h"

namespace engine {

class ShapedLineCache {
 public:
  // More lines than any screen shows; past it the cache starts again empty.
  static constexpr size_t kMaxLines = 4096;

  // `fonts` must hold at least one font.
  explicit ShapedLineCache(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

  const FontLibrary& Fonts() const { return *fonts_; }
  // As FontLibrary::PreferStandIn; lines shaped before are shaped again.
  void PreferStandIn(std::string_view name);
  // As ShapeLine; the reference holds until the next call.
  const ShapedLine& Shape(std::string_view utf8, std::string_view font, float fontSize);

 private:
  std::shared_ptr<FontLibrary> fonts_;
  std::unordered_map<std::string, ShapedLine> lines_;
  std::string key_;  // reused, so a hit allocates nothing
};

}  // namespace engine

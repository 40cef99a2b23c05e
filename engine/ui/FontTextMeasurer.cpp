/*
 * Measures text through a shared shape cache; a line's height is the resolved font's own height
 * times the font size.
 */
#include "engine/ui/FontTextMeasurer.h"

namespace engine {

float FontTextMeasurer::Width(std::string_view utf8, std::string_view font, int fontSize) const {
  return shapes_->Shape(utf8, font, static_cast<float>(fontSize)).advance;
}

float FontTextMeasurer::LineHeight(std::string_view font, int fontSize) const {
  return shapes_->Fonts().Resolve(font).LineHeight() * static_cast<float>(fontSize);
}

}  // namespace engine

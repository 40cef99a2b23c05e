#pragma once
// Measures texts with the fonts they are drawn in: a run's width is its shaped advance.
#include <memory>

#include "engine/text/ShapedLineCache.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class FontTextMeasurer final : public TextMeasurer {
 public:
  explicit FontTextMeasurer(std::shared_ptr<ShapedLineCache> shapes) : shapes_(std::move(shapes)) {}

  float Width(std::string_view utf8, std::string_view font, int fontSize) const override;
  float LineHeight(std::string_view font, int fontSize) const override;

 private:
  std::shared_ptr<ShapedLineCache> shapes_;
};

}  // namespace engine

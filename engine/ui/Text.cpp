#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  EventLog::Write("label", {{"path", PathOf(GetGameObject())}, {"text", text_}});
}

std::vector<TextLine> Text::Lines(Vector2 screenSize) const {
  std::optional<float> width;
  if (const RectTransform* rect = GetRectTransform(); rect && horizontalOverflow_ == HorizontalWrapMode::Wrap)
    width = rect->CanvasRect(screenSize).Size().x;
  return LayOutLines(text_, Style(), width);
}

std::vector<TextLine> Text::Lines() const { return Lines(Screen::Size()); }

std::string_view Text::LineText(const TextLine& line) const {
  return std::string_view(text_).substr(std::min(line.start, text_.size()), line.length);
}

float Text::PreferredHeight(Vector2 screenSize) const {
  const float lineHeight = GetTextMeasurer().LineHeight(font_, fontSize_) * lineSpacing_;
  return static_cast<float>(Lines(screenSize).size()) * lineHeight;
}

}  // namespace engine

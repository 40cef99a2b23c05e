#pragma once
// A HUD text with a background that a message shows and that empties itself a few seconds
// after the last message.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TimedLabel : public engine::Component {
 public:
  engine::Ref<engine::Text> textField;
  engine::Ref<engine::Image> background;

  void Update() override;

 protected:
  explicit TimedLabel(float showSeconds) : showSeconds_(showSeconds) {}

  // Shows `text` and starts the seconds again.
  void Show(const std::string& text);
  void Clear();

 private:
  void Display(const std::string& text, bool backgroundShown);

  float showSeconds_ = 0.f;
  std::optional<double> shownAt_;  // game time of the last message; empty while hidden
};

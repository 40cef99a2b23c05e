/*
 * Update compares the age of the last message with showSeconds_; another Show restarts the count,
 * and Clear empties shownAt_, so Update does nothing until the next message.
 */
#include "game/match/TimedLabel.h"

#include "engine/core/Time.h"

void TimedLabel::Update() {
  if (shownAt_ && engine::Time::Now() - *shownAt_ > showSeconds_) Clear();
}

void TimedLabel::Show(const std::string& text) {
  Display(text, true);
  shownAt_ = engine::Time::Now();
}

void TimedLabel::Clear() {
  Display("", false);
  shownAt_.reset();
}

void TimedLabel::Display(const std::string& text, bool backgroundShown) {
  if (engine::Text* label = textField.Get()) label->SetText(text);
  if (engine::Image* image = background.Get()) image->SetEnabled(backgroundShown);
}

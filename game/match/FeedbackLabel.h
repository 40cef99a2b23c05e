#pragma once
// Short feedback for the player (FEEDBACK_LABEL), shown for 3 s after the last one.
#include <string>

#include "game/common/Subscriptions.h"
#include "game/match/TimedLabel.h"

class FeedbackLabel : public TimedLabel {
 public:
  FeedbackLabel() : TimedLabel(3.f) {}

  void Awake() override;

 private:
  void OnFeedback(const std::string& text) { Show(text); }
  Subscriptions subscriptions_;
};

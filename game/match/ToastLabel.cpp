/*
 * Takes one message at a time from ToastQueue and leaves the rest there until the current one has
 * been up for kShowSeconds.
 */
#include "game/match/ToastLabel.h"

#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "game/common/ToastQueue.h"

void ToastLabel::Start() {
  if (!text) engine::Report(*this).Warning("has no text to show the player's messages on");
  if (engine::GameObject* shown = box.Get()) shown->SetActive(false);
}

void ToastLabel::Update() {
  const double now = engine::Time::UnscaledTime();
  if (shownAt_ && now - *shownAt_ < kShowSeconds) return;
  std::optional<std::string> next = ToastQueue::TakeNext();
  // With nothing queued this becomes empty, so the queue is asked again on the next update.
  shownAt_ = next ? std::optional<double>(now) : std::nullopt;
  if (engine::GameObject* shown = box.Get()) shown->SetActive(next.has_value());
  if (engine::Text* label = text.Get(); label && next) label->SetText(*next);
}

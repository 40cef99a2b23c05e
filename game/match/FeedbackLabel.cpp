#include "game/match/FeedbackLabel.h"

#include "game/common/Messenger.h"

void FeedbackLabel::Awake() { Messenger::AddObserver<&FeedbackLabel::OnFeedback>(Messages::FEEDBACK_LABEL, this); }

void FeedbackLabel::OnDestroy() {
  Messenger::RemoveObserver<&FeedbackLabel::OnFeedback>(Messages::FEEDBACK_LABEL, this);
}

/*
 * Passes each FEEDBACK_LABEL text on to the timed label, from creation on.
 */
#include "game/match/FeedbackLabel.h"


void FeedbackLabel::Awake() { subscriptions_.Add<&FeedbackLabel::OnFeedback>(Messages::FEEDBACK_LABEL, this); }


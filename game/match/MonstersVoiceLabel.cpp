/*
 * Listens for lines from creation to destruction, but for GHOST_VISION only from a line until the
 * next view change, which clears the label and drops that observer.
 */
#include "game/match/MonstersVoiceLabel.h"

#include "game/common/Messenger.h"

void MonstersVoiceLabel::Awake() { Messenger::AddObserver<&MonstersVoiceLabel::OnLine>(Messages::MONSTERS_VOICE, this); }

void MonstersVoiceLabel::OnDestroy() {
  Messenger::RemoveObserver<&MonstersVoiceLabel::OnLine>(Messages::MONSTERS_VOICE, this);
  // This one may not be registered now: no line came, or the view has changed since.
  Messenger::RemoveObserver<&MonstersVoiceLabel::OnGhostVision>(Messages::GHOST_VISION, this);
}

void MonstersVoiceLabel::OnLine(const std::string& line) {
  Show(line);
  // Registered once however many lines come.
  Messenger::AddObserver<&MonstersVoiceLabel::OnGhostVision>(Messages::GHOST_VISION, this);
}

void MonstersVoiceLabel::OnGhostVision(bool /*active*/) {
  Clear();
  Messenger::RemoveObserver<&MonstersVoiceLabel::OnGhostVision>(Messages::GHOST_VISION, this);
}

#pragma once
// The monster's lines (MONSTERS_VOICE), shown for 5 s; the monster view, switched either way,
// takes the line away at once.
#include <string>

#include "game/match/TimedLabel.h"

class MonstersVoiceLabel : public TimedLabel {
 public:
  MonstersVoiceLabel() : TimedLabel(5.f) {}

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLine(const std::string& line);
  void OnGhostVision(bool active);
};

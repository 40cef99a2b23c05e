#pragma once
// The loading screen's tip, chosen from how the player's last match went: no bag found points
// at the bags, a match without the monster view points at the tovis.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class TipsManager : public engine::Component {
 public:
  engine::Ref<engine::Text> tipLabel;

  void Start() override;

  // "Tip" and the chosen tip's text, in the current language.
  static std::string ChooseTip(int bagsCollected, bool tovisUsed);
};

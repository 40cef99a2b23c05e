#pragma once
// The what's-new window's text: each version's heading over its notes in the player's language,
// newest first. The heading "5.3.40" stands over the notes of "5.4.0", as it always has.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class WhatsNewLog : public engine::Component {
 public:
  engine::Ref<engine::Text> text;  // the text on this object when not set

  void Start() override;

  static std::string ChangeLog();
};

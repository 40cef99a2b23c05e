#pragma once
// The outro chat after a won standard match against the Krasue, Charlie or the dog: the
// conversation of that monster, a typing sound, a tap hint after a second and a closing sound
// later on. Continuing puts the picked map back as the match's map (the level scene may have
// rewritten it) and goes on to the win screen, or for the Mansion and the maps without a win
// screen of their own through the interstitial.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/common/Level2.h"
#include "game/common/Subscriptions.h"

class ChatOutro : public engine::Component {
 public:
  static constexpr float kHintDelay = 1.f;       // s
  static constexpr float kClosingDelay = 13.f;  // s after the hint

  engine::Ref<engine::Text> chatText;  // the text of the shown conversation
  engine::Ref<engine::GameObject> krasue;
  engine::Ref<engine::GameObject> charlie;
  engine::Ref<engine::GameObject> goodBoy;
  engine::Ref<engine::GameObject> tapToContinue;  // carries the continue button

  void Awake() override;

  void LoadMenu();
  void Mute();

  // The scene after the outro for the picked map, which also decides whether the match's map
  // is set back from it.
  static std::string_view SceneAfter(Level2 picked);

 private:
  engine::Routine Typing();
  Subscriptions subscriptions_;
};

#pragma once
// HUD parts that hide while the game is paused (PAUSE), the monster view is on (GHOST_VISION)
// or the player is caught, until a revive (DEATH, REVIVE): nothing of the match stays over the
// revive offer. Base of the HUD buttons that add their own behaviour to its creation step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Subscriptions.h"

class HideWhenGamePaused : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;  // optional
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<engine::Ref<engine::GameObject>> all;
  engine::Ref<engine::Text> text;  // optional

  // Subclasses that extend it call it first.
  void Awake() override;

  void Hide(bool hidden);

 private:
  // Each reason to hide holds on its own: a pause ended over the revive offer shows nothing.
  void OnPause(bool paused) {
    paused_ = paused;
    Refresh();
  }
  void OnMonsterView(bool viewing) {
    viewing_ = viewing;
    Refresh();
  }
  void OnCaught() {
    caught_ = true;
    Refresh();
  }
  void OnRevived() {
    caught_ = false;
    Refresh();
  }
  void Refresh() { Hide(paused_ || viewing_ || caught_); }

  bool paused_ = false;
  bool viewing_ = false;
  bool caught_ = false;
  engine::Ref<engine::Button> button_;
  Subscriptions subscriptions_;
};

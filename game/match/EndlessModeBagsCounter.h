#pragma once
// The bags found so far, shown only in the endless mode, where there is no bag target.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/common/Subscriptions.h"

class EndlessModeBagsCounter : public engine::Component {
 public:
  int counter = 0;

  void Awake() override;

 private:
  void OnBagFound();
  void Refresh();

  engine::Ref<engine::Text> text_;
  Subscriptions subscriptions_;
};

#pragma once
// A notice's "OK": its button switches the notice's window off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class CloseWindowButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> window;
  engine::Ref<engine::Button> button;  // its own when unset

  void Awake() override;

 private:
  void Close();
};

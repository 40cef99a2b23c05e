#pragma once
// A button that loads the scene named on it.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class LoadScene : public engine::Component {
 public:
  std::string sceneName;
  engine::Ref<engine::Button> button;  // the button on this object when not set

  void Awake() override;

  void Load();
};

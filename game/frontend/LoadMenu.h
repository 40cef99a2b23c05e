#pragma once
// The menu loader screen: loads "Menu" in the background and shows how far it has come.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LoadMenu : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> image;
  float lastProgress = 0.f;

  void Start() override;

 private:
  engine::Routine Load();
};

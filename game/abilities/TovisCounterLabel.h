#pragma once
// The HUD's count of tovi charges, with the "more tovis" badge while there are none, and the
// dog's meat count beside it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TovisCounterLabel : public engine::Component {
 public:
  engine::Ref<engine::Text> labelTovis;
  engine::Ref<engine::Text> labelMeat;
  engine::Ref<engine::Image> addMoreTovisImage;
  engine::Ref<engine::Image> addMoreTovisBackground;
  int meatCounter = 0;

  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateTovis();
  void MeatCollected() { SetMeat(meatCounter + 1); }
  void MeatLeft() { SetMeat(meatCounter - 1); }
  void SetMeat(int count);
};

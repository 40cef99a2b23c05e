#pragma once
// An interactable for tests: counts its taps and ends its interaction at once unless told to
// hold it.
#include "game/world/Interactable.h"

namespace world_test {

class CountingProp : public Interactable {
 public:
  int clicks = 0;
  bool holds = false;
  bool pointerRoute = false;

  void Clicked() override {
    ++clicks;
    if (!holds) InteractionEnd();
  }
  bool AcceptsPointer() const override { return pointerRoute; }
};

}  // namespace world_test

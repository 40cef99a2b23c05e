#pragma once
// Takes away an object that only a desktop build with mouse and keyboard shows; this is the
// touch build.
#include "engine/core/Component.h"

class PCOnly : public engine::Component {
 public:
  void Awake() override;
};

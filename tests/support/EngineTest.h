#pragma once
// A fresh headless engine per test case, stepped at a fixed 60 frames a second.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.f / 60.f;

  // Made in the constructor so that members of a derived fixture can already create objects.
  EngineTest() : runtime_(std::make_unique<Runtime>(RuntimeOptions{.fixedDeltaTime = kStep, .seed = 1})) {}

  Runtime& Rt() { return *runtime_; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime_->Step(kStep);
  }
  // Steps until at least `seconds` of game time have passed.
  void Seconds(double seconds) {
    double end = runtime_->GetClock().time + seconds;
    while (runtime_->GetClock().time < end - 1e-9) runtime_->Step(kStep);
  }

 private:
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::testing

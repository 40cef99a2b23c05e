#pragma once
// A level with physics, scripted input, the "Interactable" layer, a main camera at (0, 1, 0)
// looking north (+Z) and an interaction manager, half a second into the game.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/world/InteractionManager.h"
#include "tests/game/common/CommonTest.h"
#include "tests/game/world/CountingProp.h"

namespace world_test {

using Prop = CountingProp;

class WorldTest : public common_test::CommonTest {
 protected:
  static constexpr int kInteractableLayer = 8;
  static constexpr engine::Vector3 kEye{0, 1, 0};

  WorldTest() {
    engine::InstallPhysics(Rt());
    script_ = &engine::InstallInput(Rt()).AddSource<engine::ScriptedInput>();
  }

  void SetUp() override {
    CommonTest::SetUp();
    engine::LayerMask::Define(kInteractableLayer, "Interactable");
    engine::GameObject& eye = engine::GameObject::Create("MainCamera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition(kEye);
    camera_ = &eye.AddComponent<engine::Camera>();
    manager_ = &engine::GameObject::Create("InteractionManager").AddComponent<InteractionManager>();
    Seconds(0.5);
  }

  // A box of `size` centred at `at`, on the "Interactable" layer unless told otherwise.
  engine::GameObject& Box(const std::string& name, engine::Vector3 at, engine::Vector3 size = {0.4f, 0.4f, 0.2f},
                          int layer = kInteractableLayer) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.SetLayer(layer);
    go.GetTransform().SetPosition(at);
    go.AddComponent<engine::BoxCollider>().size = size;
    return go;
  }
  Prop& PropAt(const std::string& name, engine::Vector3 at) { return Box(name, at).AddComponent<Prop>(); }

  engine::Vector2 ScreenPointOf(engine::Vector3 world) const {
    const engine::Vector3 p = camera_->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // A touch with a finger of its own that begins in the next frame and ends in the one after.
  int TouchAt(engine::Vector3 world) {
    const int finger = nextFinger_++;
    script_->BeginTouch(finger, ScreenPointOf(world));
    script_->EndTouch(finger, engine::AtFrame{engine::Time::FrameCount() + 2});
    return finger;
  }
  // A single tap, run through its frame.
  void Tap(engine::Vector3 world) {
    lastTap_ = TouchAt(world);
    Frames(1);
  }
  // What the manager made of a pointer that went down in this frame.
  const TapReport* Report(int pointer) const {
    if (manager_->ReportFrame() != engine::Time::FrameCount()) return nullptr;
    for (const TapReport& r : manager_->Reports())
      if (r.pointerId == pointer) return &r;
    return nullptr;
  }
  TapOutcome Outcome(int pointer) const {
    const TapReport* r = Report(pointer);
    EXPECT_TRUE(r) << "no report for pointer " << pointer << " this frame";
    return r ? r->outcome : TapOutcome::NoCamera;
  }
  const TapReport* LastReport() const { return Report(lastTap_); }
  TapOutcome LastOutcome() const { return Outcome(lastTap_); }

  engine::ScriptedInput* script_ = nullptr;
  engine::Camera* camera_ = nullptr;
  InteractionManager* manager_ = nullptr;

 private:
  int nextFinger_ = 1;
  int lastTap_ = 0;
};

}  // namespace world_test

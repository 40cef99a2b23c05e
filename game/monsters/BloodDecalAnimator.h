#pragma once
// Grows one blood decal to 30 % of its curve, holds it until 15 s before the end of its
// lifetime, then runs the rest (the fade). Its physics goes 0.1 s after it appears; a
// "BloodRemove" trigger wipes it away.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/render/ShaderProperties.h"

namespace engine {
class ComponentRegistry;
class MeshRenderer;
}  // namespace engine

class BloodEffectSettings;

class BloodDecalAnimator : public engine::Component {
 public:
  using Listener = engine::Delegate<void()>;

  engine::Ref<BloodEffectSettings> settings;  // empty: plain frame time, no hold
  engine::AnimationCurve FloatCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  float GraphTimeMultiplier = 1.f;       // seconds of the whole animation
  float GraphIntensityMultiplier = 1.f;  // scale of the cutout
  float TimeDelay = 0.f;
  bool canUpdate = false;
  float _animationTimeLapsed = 0.f;      // seconds
  float _timeLapsedBeforeFadeout = 0.f;  // seconds

  void AddAnimationFinishedListener(Listener listener);
  void RemoveAnimationFinishedListener(const Listener& listener);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::ComponentRegistry& registry);

 private:
  engine::Routine RemovePhysics();
  void ApplyCutout(float normalizedTime);
  void ApplyForwardDirection();
  void Apply();
  void RaiseAnimationFinished();

  engine::Ref<engine::MeshRenderer> renderer_;
  engine::MaterialPropertyBlock props_;
  engine::PropertyId cutoutId_{"_Cutout"};
  engine::PropertyId forwardDirId_{"_DecalForwardDir"};
  engine::PropertyId lightIntensityId_{"_LightIntencity"};
  std::vector<Listener> onAnimationFinished_;
};

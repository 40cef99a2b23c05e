/*
 * Animates a decal by writing shader values into a property block. Update advances two clocks:
 * _timeLapsedBeforeFadeout runs on throughout and decides when the hold ends, while
 * _animationTimeLapsed is the place on the curve and stands still during the hold. ApplyCutout and
 * ApplyForwardDirection only fill props_, so Apply must follow them to hand the block to the
 * renderer. OnDisable sets both clocks back to zero, and the next OnEnable starts the decal
 * afresh.
 */
#include "game/monsters/BloodDecalAnimator.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/monsters/BloodEffectSettings.h"

namespace {
constexpr float kGrowUntil = 0.3f;       // of the curve, before the hold
constexpr float kFadeSeconds = 15.f;     // before the end of the lifetime the fade begins
constexpr float kPhysicsSeconds = 0.1f;  // the decal's body only carries it onto the surface
constexpr float kMinLight = 0.01f;
}  // namespace

void BloodDecalAnimator::Register(engine::ComponentRegistry& registry) {
  registry.Register<BloodDecalAnimator>("BloodDecalAnimator")
      .Field("settings", &BloodDecalAnimator::settings)
      .Field("GraphTimeMultiplier", &BloodDecalAnimator::GraphTimeMultiplier)
      .Field("GraphIntensityMultiplier", &BloodDecalAnimator::GraphIntensityMultiplier)
      .Field("TimeDelay", &BloodDecalAnimator::TimeDelay);
}

void BloodDecalAnimator::AddAnimationFinishedListener(Listener listener) {
  // A listener added twice is stored once, so it is called once per finish.
  if (std::find(onAnimationFinished_.begin(), onAnimationFinished_.end(), listener) == onAnimationFinished_.end())
    onAnimationFinished_.push_back(std::move(listener));
}

void BloodDecalAnimator::RemoveAnimationFinishedListener(const Listener& listener) {
  std::erase(onAnimationFinished_, listener);
}

void BloodDecalAnimator::Awake() {
  // The negated comparison catches NaN as well as zero and negative values; Update divides by this
  // length.
  if (!(GraphTimeMultiplier > 0.f)) {
    engine::Report(*this).Warning("GraphTimeMultiplier {} is not a length; 1 s instead", GraphTimeMultiplier);
    GraphTimeMultiplier = 1.f;
  }
  renderer_ = GetGameObject().GetComponent<engine::MeshRenderer>();
  if (!settings) settings = GetGameObject().GetComponentInParent<BloodEffectSettings>();
}

void BloodDecalAnimator::OnEnable() {
  StartRoutine(RemovePhysics());
  canUpdate = true;
  if (renderer_) renderer_->SetEnabled(true);
  ApplyCutout(0.f);
  ApplyForwardDirection();
  Apply();
}

engine::Routine BloodDecalAnimator::RemovePhysics() {
  co_await engine::WaitForSeconds{kPhysicsSeconds};
  if (auto* body = GetGameObject().GetComponent<engine::Rigidbody>()) engine::Destroy(*body);
  if (auto* box = GetGameObject().GetComponent<engine::BoxCollider>()) engine::Destroy(*box);
}

void BloodDecalAnimator::Update() {
  if (!canUpdate) return;
  const BloodEffectSettings* timing = settings.Get();
  // The speed scales both clocks, so at 2 the lifetime also passes in half the time.
  const float step = engine::Time::DeltaTime() * (timing ? timing->AnimationSpeed : 1.f);
  _timeLapsedBeforeFadeout += step;
  // With a GraphTimeMultiplier of 2 the growth stops once the clock reaches 0.6 s.
  const bool growing = _animationTimeLapsed / GraphTimeMultiplier < kGrowUntil;
  // A lifetime of 20 s starts the fade after 5 s; one below 15 s makes this true from the start,
  // and there is no hold.
  const bool fading = timing && _timeLapsedBeforeFadeout > timing->DecalLifeTimeSeconds - kFadeSeconds;
  if (!timing || growing || fading) _animationTimeLapsed += step;
  ApplyCutout(_animationTimeLapsed / GraphTimeMultiplier);
  if (timing) props_.SetFloat(lightIntensityId_, std::clamp(timing->LightIntensityMultiplier, kMinLight, 1.f));
  if (_animationTimeLapsed >= GraphTimeMultiplier) {
    // Cleared before the listeners run, so a listener that sets it again is not overruled.
    canUpdate = false;
    RaiseAnimationFinished();
  }
  ApplyForwardDirection();
  Apply();
}

void BloodDecalAnimator::OnDisable() {
  ApplyCutout(0.f);
  Apply();
  _animationTimeLapsed = 0.f;
  _timeLapsedBeforeFadeout = 0.f;
}

void BloodDecalAnimator::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("BloodRemove")) engine::Destroy(GetGameObject());
}

void BloodDecalAnimator::ApplyCutout(float normalizedTime) {
  props_.SetFloat(cutoutId_, FloatCurve.Evaluate(normalizedTime) * GraphIntensityMultiplier);
}

void BloodDecalAnimator::ApplyForwardDirection() {
  // The decal's up axis is sent again on each running update, so the shader follows a decal that
  // turns while its body still moves it.
  const engine::Vector3 up = GetTransform().Up();
  props_.SetVector(forwardDirId_, engine::Vector4{up.x, up.y, up.z, 0.f});
}

void BloodDecalAnimator::Apply() {
  if (renderer_) renderer_->SetPropertyBlock(props_);
}

void BloodDecalAnimator::RaiseAnimationFinished() {
  // A listener may remove itself or others while it is called.
  auto listeners = onAnimationFinished_;
  for (const Listener& listener : listeners)
    if (listener.IsAlive() && std::find(onAnimationFinished_.begin(), onAnimationFinished_.end(), listener) != onAnimationFinished_.end())
      listener();
}

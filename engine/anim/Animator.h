#pragma once
// Runs a state machine from content/animators/NAME.json (see AnimatorController.h) on time
// alone: each frame, after Update, the current state of every layer advances by the frame's
// delta (scaled, or unscaled with UnscaledTime) times `speed` and the state's own speed, its
// events fire, and then its transitions are tried (any-state ones first). A transition that
// fires consumes the triggers it tested. Transitions are not interrupted once begun.
// Unknown parameters, states, layers and files are logged once per animator and ignored.
// The controller named by `controller` is read in Awake, so an animator whose object was never
// active has no states yet.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  std::string name;  // empty when the layer plays nothing
  std::string layerName;
  int shortNameHash = 0;
  float normalizedTime = 0.f;  // whole part: completed cycles; keeps growing past 1 without a loop
  float length = 0.f;          // seconds
  float speed = 1.f;
  bool loop = false;

  // The state's own name, or "Layer.State".
  bool IsName(std::string_view stateName) const;
};

class Animator final : public Component {
 public:
  static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

  std::string controller;  // the file's NAME
  float speed = 1.f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // Otherwise a disabled animator starts again from its entry states and default parameters.
  bool keepStateOnDisable = false;

  // Runs `machine` from its entry states and default parameters (null: nothing).
  void SetController(std::shared_ptr<const AnimatorController> machine);
  bool HasController() const { return machine_ != nullptr; }

  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  // Stays set until a transition that tests it fires, or until reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Jumps at once, without blending, cancelling any transition under way.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.f);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state being blended into; empty when not in transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, std::string_view stateName) const;
  int LayerCount() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Value {
    float f = 0.f;
    int i = 0;
    bool b = false;  // bools and triggers
  };
  struct Playing {
    int state = -1;
    double time = 0.0;            // normalised
    double previous = 0.0;        // before the last step
    bool fresh = true;            // not stepped yet: its first step counts its start as passed
    bool includePrevious = true;  // the last step was the first
  };
  struct LayerRun {
    Playing current;
    Playing next;  // state >= 0 while blending into it
    float blend = 0.f;
    float blendDuration = 0.f;
  };

  void Restart();
  Playing Enter(int state, double normalizedTime) const;
  void Step(float seconds);
  void StepLayer(size_t index, float seconds);
  // False when an event handler restarted the animator in the meantime.
  bool Advance(const AnimatorLayer& layer, Playing& playing, float seconds);
  bool TryTransitions(const AnimatorLayer& layer, LayerRun& run);
  bool CanFire(const AnimatorTransition& transition, const Playing& playing) const;
  void Fire(const AnimatorTransition& transition, LayerRun& run);
  void ApplyPoses();
  // The parameter of that name and type, or nothing after a one-time warning.
  std::optional<size_t> Parameter(std::string_view name, AnimatorParameterType type) const;
  const LayerRun* Layer(int layer) const;
  AnimatorStateInfo Info(int layer, const Playing& playing) const;

  std::shared_ptr<const AnimatorController> machine_;
  std::vector<Value> values_;
  std::vector<LayerRun> layers_;
  unsigned restarts_ = 0;  // bumps on Play and on a new controller
  bool rewindOnEnable_ = false;
};

}  // namespace engine

/*
 * Plays a state machine by moving normalised times forward and turning the result into events,
 * transitions and poses. LateUpdate steps the layers in index order: a layer advances its state,
 * fires the events passed, then either tries transitions or carries on a blend; poses follow once
 * for all layers. Event handlers may call back into the animator in mid-step, so a restart counter
 * tells the stepping code that its references may be stale.
 */
#include "engine/anim/Animator.h"

#include <array>

#include "engine/anim/AnimationAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr std::array kTypeNames{"a float", "an int", "a bool", "a trigger"};

// Tries the whole name first, then the part after the layer's name: in layer Base, "Base.Idle"
// finds Idle. The size test keeps the index of the dot in range and rejects a bare "Base.".
std::optional<int> FindIn(const AnimatorLayer& layer, std::string_view stateName) {
  if (auto index = layer.FindState(stateName)) return index;
  if (stateName.size() > layer.name.size() + 1 && stateName.starts_with(layer.name) &&
      stateName[layer.name.size()] == '.')
    return layer.FindState(stateName.substr(layer.name.size() + 1));
  return std::nullopt;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
  if (name.empty()) return false;
  if (stateName == name) return true;
  return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
         stateName[layerName.size()] == '.' && stateName.ends_with(name);
}

void Animator::Awake() {
  // A machine given through SetController before Awake wins over the file.
  if (machine_ || controller.empty()) return;
  auto loaded = AnimationAssets::Controller(controller);
  if (!loaded) Report(*this).Warning("the animator has no state machine: '{}' cannot be read", controller);
  SetController(std::move(loaded));
}

void Animator::OnEnable() {
  if (rewindOnEnable_) Restart();
  rewindOnEnable_ = false;
}

// Only marks the rewind; OnEnable does it. Until then the old states can still be read, and the
// restart also resets parameters set while disabled.
void Animator::OnDisable() { rewindOnEnable_ = !keepStateOnDisable; }

void Animator::SetController(std::shared_ptr<const AnimatorController> machine) {
  machine_ = std::move(machine);
  Restart();
}

// Rebuilds one value per parameter and one run per layer, in the machine's order, so that one
// index serves both sides. A layer without states keeps state -1 and is skipped when stepping and
// posing.
void Animator::Restart() {
  ++restarts_;
  values_.clear();
  layers_.clear();
  if (!machine_) return;
  for (const AnimatorParameter& p : machine_->parameters)
    values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const AnimatorLayer& layer : machine_->layers) {
    LayerRun& run = layers_.emplace_back();
    if (!layer.states.empty()) run.current = Enter(layer.entry, 0.0);
  }
}

// The previous time equals the start and `fresh` is set, so an event right at the start point
// still fires on the first step.
Animator::Playing Animator::Enter(int state, double normalizedTime) const {
  return {state, normalizedTime, normalizedTime, true, true};
}

std::optional<size_t> Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
  std::optional<int> index = machine_ ? machine_->FindParameter(name) : std::nullopt;
  if (!index) {
    Report(*this).Once().Warning("the animator has no parameter '{}'", name);
    return std::nullopt;
  }
  const AnimatorParameterType actual = machine_->parameters[static_cast<size_t>(*index)].type;
  if (actual != type) {
    Report(*this)
        .Once(fmt::format("type of {}", name))
        .Warning("the animator's '{}' is {}, not {}", name, kTypeNames[static_cast<size_t>(actual)],
                 kTypeNames[static_cast<size_t>(type)]);
    return std::nullopt;
  }
  return static_cast<size_t>(*index);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (auto i = Parameter(name, AnimatorParameterType::Bool)) values_[*i].b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (auto i = Parameter(name, AnimatorParameterType::Int)) values_[*i].i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (auto i = Parameter(name, AnimatorParameterType::Float)) values_[*i].f = value;
}
void Animator::SetTrigger(std::string_view name) {
  if (auto i = Parameter(name, AnimatorParameterType::Trigger)) values_[*i].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (auto i = Parameter(name, AnimatorParameterType::Trigger)) values_[*i].b = false;
}
bool Animator::GetBool(std::string_view name) const {
  auto i = Parameter(name, AnimatorParameterType::Bool);
  return i && values_[*i].b;
}
int Animator::GetInteger(std::string_view name) const {
  auto i = Parameter(name, AnimatorParameterType::Int);
  return i ? values_[*i].i : 0;
}
float Animator::GetFloat(std::string_view name) const {
  auto i = Parameter(name, AnimatorParameterType::Float);
  return i ? values_[*i].f : 0.f;
}

// A non-null result also proves that `machine_` is set and has this layer, since Restart leaves
// the list empty without a machine. Callers index the machine on the strength of it.
const Animator::LayerRun* Animator::Layer(int layer) const {
  if (layer >= 0 && static_cast<size_t>(layer) < layers_.size()) return &layers_[static_cast<size_t>(layer)];
  if (!machine_) {
    Report(*this).Once().Warning("the animator has no state machine");
  } else {
    Report(*this).Once().Warning("the animator has no layer {}", layer);
  }
  return nullptr;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!Layer(layer)) return;
  auto state = FindIn(machine_->layers[static_cast<size_t>(layer)], stateName);
  if (!state) return Report(*this).Once().Warning("the animator has no state '{}' in layer {}", stateName, layer);
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  run = {};
  run.current = Enter(*state, normalizedTime);
  // Play may come from an event handler: this stops the step under way from going on with the run
  // replaced above.
  ++restarts_;
}

AnimatorStateInfo Animator::Info(int layer, const Playing& playing) const {
  AnimatorStateInfo info;
  if (playing.state < 0) return info;
  const AnimatorLayer& l = machine_->layers[static_cast<size_t>(layer)];
  const AnimatorState& state = l.states[static_cast<size_t>(playing.state)];
  info.name = state.name;
  info.layerName = l.name;
  info.shortNameHash = state.nameHash;
  info.normalizedTime = static_cast<float>(playing.time);
  info.length = state.clip.length;
  info.speed = state.speed;
  info.loop = state.clip.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const LayerRun* run = Layer(layer);
  return run ? Info(layer, run->current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  const LayerRun* run = Layer(layer);
  return run ? Info(layer, run->next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  const LayerRun* run = Layer(layer);
  return run && run->next.state >= 0;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
  return Layer(layer) && FindIn(machine_->layers[static_cast<size_t>(layer)], stateName).has_value();
}

int Animator::LayerCount() const { return static_cast<int>(layers_.size()); }

void Animator::LateUpdate() {
  if (!machine_) return;
  const float delta = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  // At speed 0 the step still runs with 0 seconds: transitions are tried, and a state just entered
  // fires the events at its start.
  Step(delta * speed);
}

void Animator::Step(float seconds) {
  const auto keep = machine_;  // an event handler may replace the controller mid-step
  const unsigned restarts = restarts_;
  // A restart ends the stepping for this frame. Layers not yet reached wait for the next one, and
  // the poses show what the restart left.
  for (size_t i = 0; i < layers_.size() && restarts == restarts_; ++i) StepLayer(i, seconds);
  ApplyPoses();
}

void Animator::StepLayer(size_t index, float seconds) {
  const AnimatorLayer& layer = machine_->layers[index];
  if (layers_[index].current.state < 0) return;
  // The current state keeps running and firing events during a blend. After a false result no run
  // may be touched, since the layer list may have been rebuilt.
  if (!Advance(layer, layers_[index].current, seconds)) return;
  LayerRun& run = layers_[index];
  if (run.next.state < 0) {
    TryTransitions(layer, run);
    return;
  }
  if (!Advance(layer, run.next, seconds)) return;
  // Blend time runs at the animator's speed, not the state's. With a duration of 0.25 and steps of
  // 0.1 the third step reaches 0.3 and swaps; the state keeps its time, so its events are not
  // repeated.
  run.blend += seconds;
  if (run.blend >= run.blendDuration) {
    run.current = run.next;
    run.next = {};
  }
}

// Adds seconds times state speed over clip length: 0.1 seconds at speed 2 on a 4 second clip is
// 0.05. `fresh` is cleared here but passed on in `includePrevious`, so that CanFire, which runs
// later, tests the same span as the events.
bool Animator::Advance(const AnimatorLayer& layer, Playing& playing, float seconds) {
  const AnimatorState& state = layer.states[static_cast<size_t>(playing.state)];
  const bool includeFrom = playing.fresh;
  playing.fresh = false;
  playing.includePrevious = includeFrom;
  playing.previous = playing.time;
  playing.time += static_cast<double>(seconds * state.speed / state.clip.EffectiveLength());
  // Copies: a handler may call Play or SetController, which replaces `playing`.
  const double from = playing.previous;
  const double to = playing.time;
  const unsigned restarts = restarts_;
  state.clip.FireEvents(GetGameObject(), from, to, includeFrom);
  return restarts == restarts_;
}

bool Animator::CanFire(const AnimatorTransition& transition, const Playing& playing) const {
  if (transition.hasExitTime) {
    // An exit time below 1 counts in every cycle, also for a clip that does not loop: 0.75 is met
    // by a step from 0.7 to 0.8 and again from 1.7 to 1.8, but not from 0.8 to 0.9. From 1 up it
    // is a threshold on the total time.
    const bool reached = transition.exitTime < 1.f ? CrossesPoint(transition.exitTime, playing.previous, playing.time,
                                                                  playing.includePrevious, true)
                                                   : playing.time >= transition.exitTime;
    if (!reached) return false;
  }
  for (const AnimatorCondition& c : transition.conditions) {
    const Value& v = values_[static_cast<size_t>(c.parameter)];
    const bool isFloat = machine_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Float;
    const float number = isFloat ? v.f : static_cast<float>(v.i);
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        holds = v.b;
        break;
      case AnimatorConditionMode::IfNot:
        holds = !v.b;
        break;
      case AnimatorConditionMode::Greater:
        holds = number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        holds = number == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        holds = number != c.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::TryTransitions(const AnimatorLayer& layer, LayerRun& run) {
  for (const AnimatorTransition& t : layer.anyState) {
    // Otherwise an any-state transition whose conditions stay true would enter its own state again
    // and again.
    if (!t.canTransitionToSelf && t.destination == run.current.state) continue;
    if (CanFire(t, run.current)) {
      Fire(t, run);
      return true;
    }
  }
  for (const AnimatorTransition& t : layer.states[static_cast<size_t>(run.current.state)].transitions) {
    if (CanFire(t, run.current)) {
      Fire(t, run);
      return true;
    }
  }
  return false;
}

// Clears only the triggers this transition tested. Values are shared by the layers, so a layer
// with a lower index can use up a trigger before higher ones see it.
void Animator::Fire(const AnimatorTransition& transition, LayerRun& run) {
  for (const AnimatorCondition& c : transition.conditions)
    if (machine_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
      values_[static_cast<size_t>(c.parameter)].b = false;
  const Playing entered = Enter(transition.destination, transition.offset);
  // Without a duration there is no blend, which also keeps `blendDuration` above 0 whenever `next`
  // is set and ApplyPoses divides by it.
  if (transition.duration <= 0.f) {
    run.current = entered;
    return;
  }
  run.next = entered;
  run.blend = 0.f;
  run.blendDuration = transition.duration;
}

// Layers are posed in index order, so a later one goes over an earlier one where both animate the
// same transform. Within a layer the next state is laid over the current pose: 0.1 into a blend of
// 0.4 gives weight 0.25.
void Animator::ApplyPoses() {
  Transform& root = GetTransform();
  for (size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorLayer& layer = machine_->layers[i];
    const LayerRun& run = layers_[i];
    if (run.current.state >= 0) layer.states[static_cast<size_t>(run.current.state)].clip.Apply(root, run.current.time);
    if (run.next.state >= 0)
      layer.states[static_cast<size_t>(run.next.state)].clip.Apply(root, run.next.time, run.blend / run.blendDuration);
  }
}

}  // namespace engine

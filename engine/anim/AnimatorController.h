#pragma once
// The state machine an Animator runs, as read from content/animators/NAME.json:
//
//   {"parameters": [{"name": "open", "type": "Bool"}, {"name": "attack", "type": "Trigger"},
//                   {"name": "level", "type": "Int", "default": 1}, {"name": "speed", "type": "Float"}],
//    "layers": [{"name": "Base Layer", "entry": "Closed",
//      "states": [
//        {"name": "Closed", "clip": "door_closed", "length": 1, "loop": true,
//         "transitions": [{"to": "Open", "conditions": [{"parameter": "open", "mode": "If"}]}]},
//        {"name": "Open", "length": 0.5, "speed": 1,
//         "events": [{"normalizedTime": 1, "function": "Opened", "string": "", "float": 0, "int": 0}],
//         "curves": [{"path": "Leaf", "rotation": [[0, 0, 0, 0], [0.5, 0, 90, 0]]}],
//         "transitions": [{"to": "Closed", "hasExitTime": true, "exitTime": 0.9, "duration": 0.25,
//                          "offset": 0, "conditions": [{"parameter": "open", "mode": "IfNot"}]}]}],
//      "anyState": [{"to": "Closed", "conditions": [{"parameter": "attack"}]}]}]}
//
// A file with a single layer may give its keys ("entry", "states", "anyState") at the top level
// instead of under "layers". Condition modes: If (the default; bools and triggers), IfNot
// (bools), Greater and Less (ints and floats), Equals and NotEqual (ints), with "threshold".
// Curve keys are [seconds, x, y, z]; rotations in Euler degrees. Transition durations and
// clip lengths are seconds; exit times and offsets are normalised (1 is the clip's end).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0.f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = 0;  // index into the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.f;
};

struct AnimatorTransition {
  int destination = 0;  // index into the layer's states
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  // Below 1 it is met once in every cycle of the state, at that point; from 1 on, once reached.
  float exitTime = 1.f;
  float duration = 0.f;              // seconds of blending into the destination
  float offset = 0.f;                // normalised time at which the destination starts
  bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  AnimationClip clip;
  float speed = 1.f;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  std::string name = "Base Layer";
  std::vector<AnimatorState> states;
  int entry = 0;
  std::vector<AnimatorTransition> anyState;  // tried before the current state's own

  std::optional<int> FindState(std::string_view stateName) const;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  std::optional<int> FindParameter(std::string_view parameterName) const;
};

// The hash the Animator gives state and parameter names (FNV-1a), stable across runs.
int AnimatorStringToHash(std::string_view name);

}  // namespace engine

#pragma once
// Where a play-script action stands after a frame.
#include <string>

struct PlayProgress {
  enum class State { Running, Done, Failed };

  State state = State::Running;
  std::string failure;  // why, when it failed

  static PlayProgress Running() { return {}; }
  static PlayProgress Done() { return {State::Done, {}}; }
  static PlayProgress Fail(std::string why) { return {State::Failed, std::move(why)}; }
};

#pragma once
// Plays a script through the frame loop, one action after another, the way a player would:
// walks go through the first-person controller, taps and keys through the scripted input,
// presses through the event system. It acts at the start of each frame, so that frame's Update
// already sees what it did. Actions that take no time follow each other within a frame; the
// end of the script, or `quit`, ends the run.
#include <optional>
#include <string>

#include "app/PlayProgress.h"
#include "app/PlayScript.h"
#include "app/PlayWalk.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"

class PlayRunner final : public engine::Subsystem {
 public:
  PlayRunner(PlayScript script, engine::ScriptedInput& input);

  void PreUpdate() override;

  // Every action done (or `quit` reached).
  bool Finished() const { return finished_; }
  // "line N (ACTION): why", once an action has failed.
  const std::optional<std::string>& Failure() const { return failure_; }
  // The run stopped before the script was over: the action it was at fails.
  void RunEnded();

 private:
  // The current action's own state; it starts empty for every action.
  struct Current {
    bool begun = false;
    double beganAt = 0.0;  // unscaled seconds
    int beganFrame = 0;
    int finger = 0;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> touchManager;  // the interaction manager the tap went to
    bool hadTouchManager = false;
    std::optional<PlayWalk> walk;
  };

  PlayProgress Step(const PlayAction& action);
  PlayProgress Wait(const PlayAction& action);
  PlayProgress WalkTo(const PlayAction& action);
  PlayProgress LookAt(const PlayAction& action);
  PlayProgress Tap(const PlayAction& action);
  PlayProgress TapResult() const;
  PlayProgress Press(const PlayAction& action);
  PlayProgress Key(const PlayAction& action);
  PlayProgress ExpectScene(const PlayAction& action);
  PlayProgress ExpectNear(const PlayAction& action);
  void Begin();
  void Fail(const PlayAction& action, const std::string& why);
  engine::GameObject* Resolve(const PlayAction& action, std::string& error) const;

  PlayScript script_;
  engine::ScriptedInput& input_;
  size_t next_ = 0;
  Current current_;
  int fingersUsed_ = 0;
  bool finished_ = false;
  std::optional<std::string> failure_;
};

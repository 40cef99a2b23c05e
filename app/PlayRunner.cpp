/*
 * Works through a parsed list of actions from the start of each frame, moving on within the same
 * frame while actions report Done and stopping for the frame at the first one still Running. An
 * action that needs several frames keeps its start time, start frame and handles in current_,
 * which is replaced by an empty one before the next action. Input is scheduled for later frames
 * and its effect read back once those frames have run. The first failure, the script's end or a
 * quit action asks the runtime to quit, after which PreUpdate does nothing more.
 */
#include "app/PlayRunner.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>

#include "app/PlayTargets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Echo.h"
#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiClick.h"
#include "game/common/GameSession.h"
#include "game/world/InteractionManager.h"

namespace {

// Clear of the fingers of a real screen and of the scripted input's own taps.
constexpr int kFirstFinger = 1000;

// Looked up anew on each call, so no pointer to a player is kept across a scene change.
engine::FirstPersonController* ThePlayer() { return engine::FindObjectOfType<engine::FirstPersonController>(); }

// Where distances to tagged objects are measured from: the player, else the camera.
engine::Vector3 Viewpoint() {
  if (const auto* player = ThePlayer()) return player->GetTransform().Position();
  if (const auto* camera = engine::Camera::Main()) return camera->GetTransform().Position();
  return {};
}

// Climbs from the object through its parents. A tap that lands on a handle under a door counts for
// the door, while one that lands on the door's parent does not.
bool IsAtOrBelow(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
    if (&t->GetGameObject() == &ancestor) return true;
  return false;
}

// Words the failure for a report that did not satisfy the tap. The Interacted case comes here when
// the object used was not the target or anything below it, so both paths are named. The reached
// object may be null, hence "nothing".
std::string Describe(const TapReport& report, const engine::GameObject& target) {
  const std::string reached = report.reached ? engine::PathOf(*report.reached) : std::string("nothing");
  switch (report.outcome) {
    case TapOutcome::Interacted:
      return fmt::format("the tap used '{}' instead of '{}'", reached, engine::PathOf(target));
    case TapOutcome::Busy:
      return fmt::format("the tap reached '{}' while another interaction was running", reached);
    case TapOutcome::TooSoon:
      return fmt::format("the tap reached '{}' within {} s of the last interaction", reached,
                         InteractionManager::kDebounce);
    case TapOutcome::NothingToTap:
      return fmt::format("the tap reached '{}', which cannot be tapped", reached);
    case TapOutcome::Blocked:
      return fmt::format("the tap was blocked by '{}'", reached);
    case TapOutcome::OutOfReach:
      return fmt::format("nothing that can be tapped is within {} m of the camera there", InteractionManager::kReach);
    case TapOutcome::InputOff:
      return "touch interaction is switched off";
    case TapOutcome::Skipped:
      return "another touch of the same frame was taken";
    case TapOutcome::NoCamera:
      return "the interaction manager has no main camera";
  }
  return "the tap did nothing";
}

}  // namespace

// The input is held by reference, so it must outlive the runner.
PlayRunner::PlayRunner(PlayScript script, engine::ScriptedInput& input) : script_(std::move(script)), input_(input) {}

// The loop lets instant actions share a frame: a set, a press and an expect-scene that already
// holds all finish in one call, and a following wait 2 then returns Running and ends it.
void PlayRunner::PreUpdate() {
  while (!finished_ && !failure_) {
    // Also true at once for a script without actions, which ends the run in its first frame.
    if (next_ == script_.actions.size()) {
      finished_ = true;
      engine::Runtime::Current().Quit();
      return;
    }
    const PlayAction& action = script_.actions[next_];
    // Actions that span frames set begun in their first step, so each action is logged once, not
    // once a frame.
    if (!current_.begun)
      spdlog::info("play: {:.2f} s, line {}: {}", engine::Time::Now(), action.line, engine::Echo(action.text));
    const PlayProgress progress = Step(action);
    if (progress.state == PlayProgress::State::Running) return;
    if (progress.state == PlayProgress::State::Failed) {
      // Stop the walk before the failure is recorded, since no later frame will step it.
      if (current_.walk) current_.walk->Stop();
      Fail(action, progress.failure);
      return;
    }
    // Fresh state first, then the next index: a leftover begun flag would make the next action
    // skip its setup.
    current_ = Current();
    ++next_;
  }
}

void PlayRunner::RunEnded() {
  // Nothing to blame when the script finished, has already failed, or has no action left.
  if (finished_ || failure_ || next_ == script_.actions.size()) return;
  if (current_.walk) current_.walk->Stop();
  Fail(script_.actions[next_], "the run ended before this action did");
}

// Marks the moment that waits, time limits and scheduled input count from. Unscaled time keeps
// running when the game's time scale is zero.
void PlayRunner::Begin() {
  current_.begun = true;
  current_.beganAt = engine::Time::UnscaledTime();
  current_.beganFrame = engine::Time::FrameCount();
}

// Setting failure_ is what stops PreUpdate's loop for good; the quit request ends the run around
// it.
void PlayRunner::Fail(const PlayAction& action, const std::string& why) {
  failure_ = fmt::format("line {} ({}): {}", action.line, engine::Echo(action.text), why);
  engine::Runtime::Current().Quit();
}

PlayProgress PlayRunner::Step(const PlayAction& action) {
  switch (action.verb) {
    case PlayVerb::Wait:
      return Wait(action);
    case PlayVerb::WalkTo:
      return WalkTo(action);
    case PlayVerb::LookAt:
      return LookAt(action);
    case PlayVerb::Tap:
      return Tap(action);
    case PlayVerb::Press:
      return Press(action);
    case PlayVerb::Key:
      return Key(action);
    case PlayVerb::Type:
      input_.TypeText(action.value);
      return PlayProgress::Done();
    case PlayVerb::Scroll:
      input_.ScrollWheel({0.f, static_cast<float>(action.notches)});
      return PlayProgress::Done();
    case PlayVerb::Drop:
      input_.DropFile(action.value);
      return PlayProgress::Done();
    case PlayVerb::Set: {
      std::string error;
      return GameSession::SetField(action.name, action.value, error) ? PlayProgress::Done() : PlayProgress::Fail(error);
    }
    case PlayVerb::ExpectScene:
      return ExpectScene(action);
    case PlayVerb::ExpectNear:
      return ExpectNear(action);
    case PlayVerb::Quit:
      // PreUpdate still steps past this action on Done, but finished_ keeps it from starting any
      // that follow.
      finished_ = true;
      engine::Runtime::Current().Quit();
      return PlayProgress::Done();
  }
  return PlayProgress::Done();
}

engine::GameObject* PlayRunner::Resolve(const PlayAction& action, std::string& error) const {
  return FindPlayTarget(action.target, Viewpoint(), error);
}

PlayProgress PlayRunner::Wait(const PlayAction& action) {
  if (!current_.begun) Begin();
  const double waited = engine::Time::UnscaledTime() - current_.beganAt;
  // The tiny allowance keeps rounding in the summed frame times from costing an extra frame. A
  // wait of 0 is done in the frame it starts.
  return waited >= action.seconds - 1e-9 ? PlayProgress::Done() : PlayProgress::Running();
}

// The route is planned once, to where the target stands in the first frame; a target that moves
// later is not followed. The first step is taken in that same frame, and later frames just step
// the stored walk.
PlayProgress PlayRunner::WalkTo(const PlayAction& action) {
  if (!current_.begun) {
    Begin();
    std::string error;
    engine::FirstPersonController* player = ThePlayer();
    if (!player) return PlayProgress::Fail("the scene has no first-person player");
    engine::GameObject* target = Resolve(action, error);
    if (!target) return PlayProgress::Fail(error);
    current_.walk = PlayWalk::Plan(*player, target->GetTransform().Position(), error);
    if (!current_.walk) return PlayProgress::Fail(error);
  }
  return current_.walk->Step(engine::Time::UnscaledDeltaTime());
}

PlayProgress PlayRunner::LookAt(const PlayAction& action) {
  // The camera takes its new pitch in the controller's Update: done in the next frame.
  if (current_.begun) return PlayProgress::Done();
  Begin();
  std::string error;
  engine::FirstPersonController* player = ThePlayer();
  if (!player) return PlayProgress::Fail("the scene has no first-person player");
  // Checked before looking, so the script gets the reason the input is off and not a look without
  // effect.
  if (std::string off = PlayWalk::InputOffReason(*player); !off.empty())
    return PlayProgress::Fail("the player cannot look around: " + off);
  engine::GameObject* target = Resolve(action, error);
  if (!target) return PlayProgress::Fail(error);
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vector3 eye = camera ? camera->GetTransform().Position() : player->GetTransform().Position();
  const engine::Vector3 to = AimPointOf(*target) - eye;
  // Yaw is 0 along +z and grows towards +x: an offset of (1, 0, 0) gives 90 degrees. Pitch is
  // positive upwards: 1 m up at 1 m of ground distance gives 45.
  const float yaw = std::atan2(to.x, to.z) * engine::kRad2Deg;
  const float pitch = std::atan2(to.y, std::hypot(to.x, to.z)) * engine::kRad2Deg;
  player->Look(yaw, pitch);
  return PlayProgress::Running();
}

// Spans three frames. Begun in frame 100, it puts the finger down in frame 101 and lifts it in
// 102; at the start of 102 the report that frame 101 left is read.
PlayProgress PlayRunner::Tap(const PlayAction& action) {
  if (current_.begun)
    return engine::Time::FrameCount() >= current_.beganFrame + 2 ? TapResult() : PlayProgress::Running();
  Begin();
  std::string error;
  engine::GameObject* target = Resolve(action, error);
  if (!target) return PlayProgress::Fail(error);
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return PlayProgress::Fail("the scene has no main camera");
  const engine::Vector3 view = camera->WorldToViewportPoint(AimPointOf(*target));
  // The depth test comes along with the 0 to 1 bounds because a point behind the camera can still
  // project to coordinates inside them.
  if (view.z < camera->nearClipPlane || view.x < 0.f || view.x > 1.f || view.y < 0.f || view.y > 1.f)
    return PlayProgress::Fail(fmt::format("'{}' is not on the screen", engine::PathOf(*target)));
  current_.target = target;
  if (auto* manager = engine::FindObjectOfType<InteractionManager>()) {
    current_.touchManager = &manager->GetGameObject();
    // Remembered apart from the reference, so that a manager that has since gone can be told from
    // one that was not there.
    current_.hadTouchManager = true;
  }
  // A new id for each tap, 1000, then 1001 and so on, so a report can be matched to this tap
  // alone.
  current_.finger = kFirstFinger + fingersUsed_++;
  const engine::Vector2 screen = engine::Screen::Size();
  // Viewport fractions become pixels: (0.5, 0.25) on a 1920 by 1080 screen is (960, 270).
  input_.BeginTouch(current_.finger, {view.x * screen.x, view.y * screen.y}, engine::AtFrame{current_.beganFrame + 1});
  input_.EndTouch(current_.finger, engine::AtFrame{current_.beganFrame + 2});
  return PlayProgress::Running();
}

// Read in the frame after the touch began, once the interaction manager has had its Update.
PlayProgress PlayRunner::TapResult() const {
  const engine::GameObject* target = current_.target.Get();
  // A door that leaves at once takes the whole scene with it, the touch's manager too.
  if (!target && current_.hadTouchManager && !current_.touchManager.Get()) return PlayProgress::Done();
  if (!target) return PlayProgress::Fail("the target was destroyed before the tap");
  const auto* manager = engine::FindObjectOfType<InteractionManager>();
  if (!manager) return PlayProgress::Fail("the scene has no InteractionManager to take the touch");
  // Reports from another frame say nothing about this touch. If the frame differs, or no report
  // carries this finger, the tap fails as not taken.
  if (manager->ReportFrame() == current_.beganFrame + 1)
    for (const TapReport& report : manager->Reports()) {
      if (report.pointerId != current_.finger) continue;
      // The outcome alone is not enough: the object used must be the target or sit below it, or
      // the tap worked something else.
      if (report.outcome == TapOutcome::Interacted && report.reached && IsAtOrBelow(*report.reached, *target))
        return PlayProgress::Done();
      return PlayProgress::Fail(Describe(report, *target));
    }
  return PlayProgress::Fail("the interaction manager did not take the touch");
}

// The control is looked up again each frame, so one created during the wait is found.
PlayProgress PlayRunner::Press(const PlayAction& action) {
  if (!current_.begun) Begin();
  engine::GameObject* control = engine::UiFind(action.name);
  // With a time limit, the press waits for the control to be shown and on top.
  const bool mayWait = action.within && engine::Time::UnscaledTime() - current_.beganAt < *action.within;
  // Once the limit has passed, or without one, the click is tried even on a control that is not
  // pressable, so its own detail becomes the failure text.
  if (mayWait && !(control && engine::UiPressable(*control))) return PlayProgress::Running();
  if (!control) return PlayProgress::Fail(fmt::format("there is no object at '{}'", engine::Echo(action.name)));
  const engine::UiClickResult result = engine::UiClick(*control);
  return result ? PlayProgress::Done() : PlayProgress::Fail(result.detail);
}

// Same timing as a tap: begun in frame 100, the key goes down in 101 and up in 102, and the action
// is done at the start of 102. The frame in between lets the game's Update see the key held.
PlayProgress PlayRunner::Key(const PlayAction& action) {
  if (current_.begun)
    return engine::Time::FrameCount() >= current_.beganFrame + 2 ? PlayProgress::Done() : PlayProgress::Running();
  Begin();
  input_.PressKey(action.key, engine::AtFrame{current_.beganFrame + 1});
  input_.ReleaseKey(action.key, engine::AtFrame{current_.beganFrame + 2});
  return PlayProgress::Running();
}

PlayProgress PlayRunner::ExpectScene(const PlayAction& action) {
  if (!current_.begun) Begin();
  const std::string& scene = engine::SceneManager::GetActiveScene().Name();
  // Compared before the time limit, so a scene that arrives just as the limit runs out still
  // passes.
  if (scene == action.name) return PlayProgress::Done();
  const double waited = engine::Time::UnscaledTime() - current_.beganAt;
  if (action.within && waited < *action.within) return PlayProgress::Running();
  return PlayProgress::Fail(action.within ? fmt::format("the scene is still '{}' after {} s", scene, *action.within)
                                          : fmt::format("the scene is '{}'", scene));
}

// Player and target are both found again each frame, so moving objects are measured where they now
// stand and a tag may settle on a different object. A missing player or target fails at once, even
// with time left; the limit covers distance alone.
PlayProgress PlayRunner::ExpectNear(const PlayAction& action) {
  if (!current_.begun) Begin();
  engine::FirstPersonController* player = ThePlayer();
  if (!player) return PlayProgress::Fail("the scene has no first-person player");
  std::string error;
  engine::GameObject* target = Resolve(action, error);
  if (!target) return PlayProgress::Fail(error);
  const float distance =
      engine::Vector3::Distance(target->GetTransform().Position(), player->GetTransform().Position());
  // The bound is inclusive: with 8 asked for, exactly 8 m passes.
  if (distance <= action.metres) return PlayProgress::Done();
  const double waited = engine::Time::UnscaledTime() - current_.beganAt;
  if (action.within && waited < *action.within) return PlayProgress::Running();
  return PlayProgress::Fail(fmt::format("'{}' is {:.1f} m away{}", engine::PathOf(*target), distance,
                                        action.within ? fmt::format(" after {} s", *action.within) : ""));
}

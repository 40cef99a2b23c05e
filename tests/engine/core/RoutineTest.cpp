/*
 * Checks when routines start, wait, resume and stop, counted in frames. Coroutine bodies are
 * handed to a host component, and the tests then step the engine by frames or seconds and look at
 * logs, counters and handles. A routine runs to its first wait inside StartRoutine and goes on
 * from there as frames pass, until it ends, is stopped, or its object is deactivated or destroyed.
 * The last two tests cover scene loads that finish over several frames. Anything a body takes by
 * reference has to outlive the frames that are run.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Host : public Component {};

class RoutineTest : public testing::EngineTest {
 protected:
  // Made in a member initialiser, so the engine has to be up once the EngineTest base is
  // constructed, before SetUp runs.
  Host& host_ = GameObject::Create("Host").AddComponent<Host>();
  std::vector<std::string> log_;

  int Frame() const { return Time::FrameCount(); }
};

TEST_F(RoutineTest, StartRunsToFirstWaitAtOnce) {
  // The log comes in as a parameter and not as a capture. A coroutine keeps its parameters in its
  // own frame, but captures stay in the lambda object, which would have to outlive the routine.
  auto body = [](std::vector<std::string>& log) -> Routine {
    log.push_back("before");
    co_await NextFrame{};
    log.push_back("after");
  };
  RoutineHandle h = host_.StartRoutine(body(log_));
  // No frame has run yet, so "before" can only come from StartRoutine itself.
  EXPECT_EQ(log_, (std::vector<std::string>{"before"}));
  EXPECT_TRUE(h.IsRunning());
  Frames(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"before", "after"}));
  EXPECT_FALSE(h.IsRunning());
}

// Returns the frame on which a wait of the given kind ended, at time scale `scale`.
struct WaitCase {
  // Becomes part of the test's name, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  float timeScale;
  int kind;  // 0 seconds, 1 real seconds, 2 end of frame, 3 next frame
  float seconds;
  int expectedFrame;  // -1: not within 120 frames
};

class WaitTable : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTable, EndsOnExpectedFrame) {
  const WaitCase& p = GetParam();
  Time::SetTimeScale(p.timeScale);
  // Keeps -1 if the wait never ends, which is just what the frozen-time case expects.
  int endedOn = -1;
  auto body = [](int kind, float seconds, int& ended) -> Routine {
    switch (kind) {
      case 0: co_await WaitForSeconds{seconds}; break;
      case 1: co_await WaitForSecondsRealtime{seconds}; break;
      case 2: co_await WaitForEndOfFrame{}; break;
      default: co_await NextFrame{}; break;
    }
    ended = Time::FrameCount();
  };
  host_.StartRoutine(body(p.kind, p.seconds, endedOn));
  // Stops at the first frame that ends the wait. The limit of 120 frames is twice the longest
  // expected wait, 60.
  for (int i = 0; i < 120 && endedOn < 0; ++i) Frames(1);
  EXPECT_EQ(endedOn, p.expectedFrame);
}

// At scale 0.5 a frame adds 1/120 of a second of scaled time, so half a second takes 60 frames. At
// scale 0 nothing is added and the scaled wait never ends, while the real-time wait still takes 30
// frames. A wait of zero seconds ends on frame 1, not at once on frame 0.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTable,
    ::testing::Values(
        // 60 frames a second: half a second is 30 frames.
        WaitCase{"seconds_scale1", 1.f, 0, 0.5f, 30}, WaitCase{"seconds_scale0_never", 0.f, 0, 0.5f, -1},
        WaitCase{"seconds_half_speed", 0.5f, 0, 0.5f, 60}, WaitCase{"zero_seconds_next_frame", 1.f, 0, 0.f, 1},
        WaitCase{"realtime_ignores_scale0", 0.f, 1, 0.5f, 30}, WaitCase{"end_of_frame_scale0", 0.f, 2, 0.f, 1},
        WaitCase{"next_frame_scale0", 0.f, 3, 0.f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, WaitBegunInAFrameNeverEndsInThatFrame) {
  // A routine that begins its wait during the routine phase must not be resumed by the same pass.
  int resumedOn = -1;
  int startedOn = -1;
  auto body = [](int& started, int& resumed) -> Routine {
    // Moves the body into the routine phase. Without this the next wait would begin inside
    // StartRoutine, before any pass that could wrongly resume it.
    co_await NextFrame{};
    started = Time::FrameCount();
    co_await WaitForSeconds{0.f};
    resumed = Time::FrameCount();
  };
  host_.StartRoutine(body(startedOn, resumedOn));
  Frames(3);
  // A zero-second wait is already due when it begins, so a pass that picked it up again would make
  // the two frames equal.
  EXPECT_EQ(resumedOn, startedOn + 1);
}

TEST_F(RoutineTest, WaitUntilAndWhileFollowTheirPredicate) {
  bool open = false;
  std::vector<int> frames;
  auto body = [](bool& flag, std::vector<int>& out) -> Routine {
    // The capture refers to the test's own variable, through the reference parameter, so changes
    // made between frames are seen here.
    co_await WaitUntil{[&] { return flag; }};
    out.push_back(Time::FrameCount());
    co_await WaitWhile{[&] { return flag; }};
    out.push_back(Time::FrameCount());
  };
  host_.StartRoutine(body(open, frames));
  Frames(3);
  EXPECT_TRUE(frames.empty());
  // Set after frame 3, so frame 4 is the first to see it; cleared after frame 4, so WaitWhile ends
  // on frame 5.
  open = true;
  Frames(1);
  open = false;
  Frames(1);
  EXPECT_EQ(frames, (std::vector<int>{4, 5}));
}

TEST_F(RoutineTest, PredicateWithLargeCaptureSurvivesTheWait) {
  // Big enough that std::function keeps it on the heap.
  std::array<int, 32> big{};
  big[31] = 7;
  int seen = 0;
  auto body = [](std::array<int, 32> data, int& out) -> Routine {
    // The predicate holds its own copy of the array. That copy has to stay intact while the
    // routine is suspended, as does the parameter that is read after it resumes.
    co_await WaitUntil{[data] { return data[31] == 7; }};
    out = data[31];
  };
  host_.StartRoutine(body(big, seen));
  Frames(2);
  EXPECT_EQ(seen, 7);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
  auto child = [](std::vector<std::string>& log) -> Routine {
    co_await WaitForSeconds{0.1f};
    log.push_back("child done");
  };
  // This body does use captures, which holds because the lambda is a local that lives until the
  // frames have run.
  auto parent = [&](std::vector<std::string>& log) -> Routine {
    // The child runs to its own wait inside StartRoutine; awaiting the returned handle then
    // suspends the parent until the child ends.
    co_await host_.StartRoutine(child(log));
    log.push_back("parent resumed");
  };
  host_.StartRoutine(parent(log_));
  Seconds(0.2);
  EXPECT_EQ(log_, (std::vector<std::string>{"child done", "parent resumed"}));
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesOthersAndChildrenRunning) {
  int ticks = 0;
  auto child = [](int& n) -> Routine {
    while (true) {
      co_await NextFrame{};
      ++n;
    }
  };
  RoutineHandle childHandle;
  auto parent = [&]() -> Routine {
    // The child is started on host_ like any other routine, so stopping the parent by its handle
    // does not reach it.
    childHandle = host_.StartRoutine(child(ticks));
    co_await WaitForSeconds{100.f};
  };
  RoutineHandle parentHandle = host_.StartRoutine(parent());
  Frames(2);
  host_.StopRoutine(parentHandle);
  EXPECT_FALSE(parentHandle.IsRunning());
  Frames(3);
  // One tick for each of five frames: two before the parent was stopped and three after.
  EXPECT_EQ(ticks, 5);
  EXPECT_TRUE(childHandle.IsRunning());
}

TEST_F(RoutineTest, RoutineCanStopItself) {
  int after = 0;
  RoutineHandle self;
  auto body = [&]() -> Routine {
    // Lets StartRoutine return first, so self is already assigned when the next line uses it.
    co_await NextFrame{};
    host_.StopRoutine(self);
    // The body still runs on to this point after stopping itself, but it is not resumed from here,
    // so after stays 0.
    co_await NextFrame{};
    ++after;
  };
  self = host_.StartRoutine(body());
  Frames(3);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesButDisablingDoesNot) {
  int ticks = 0;
  auto body = [](int& n) -> Routine {
    while (true) {
      co_await NextFrame{};
      ++n;
    }
  };
  RoutineHandle h = host_.StartRoutine(body(ticks));
  host_.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(ticks, 2);
  host_.GetGameObject().SetActive(false);
  // No frame has run since SetActive, so the routine was stopped within that call.
  EXPECT_FALSE(h.IsRunning());
  Frames(2);
  EXPECT_EQ(ticks, 2);
  // An inactive object cannot start routines.
  EXPECT_FALSE(host_.StartRoutine(body(ticks)).IsRunning());
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutines) {
  bool resumed = false;
  auto body = [](bool& flag) -> Routine {
    co_await WaitForSeconds{0.05f};
    flag = true;
  };
  RoutineHandle h = host_.StartRoutine(body(resumed));
  Rt().Destroy(host_.GetGameObject());
  // The wait of 0.05 seconds is about 3 frames, so 10 frames would have been enough to resume the
  // body.
  Frames(10);
  EXPECT_FALSE(resumed);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, SharedWaitObjectServesManyRoutines) {
  // Being const, the wait object cannot hold the progress of one routine; each await has to keep
  // its own time. Being static, it needs no capture.
  static const WaitForSeconds shared{0.25f};
  int done = 0;
  auto body = [](int& n) -> Routine {
    co_await shared;
    ++n;
  };
  host_.StartRoutine(body(done));
  Frames(5);
  // Begins 5 frames after the first, so the two waits of 15 frames end near frames 15 and 20. The
  // next 0.22 seconds stop between them, at about frame 18.
  host_.StartRoutine(body(done));
  Seconds(0.22);
  EXPECT_EQ(done, 1);
  Seconds(0.1);
  EXPECT_EQ(done, 2);
}

TEST_F(RoutineTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  SceneManager::RegisterCodeScene("Next", [](Scene& s) { s.CreateObject("InNext"); });
  auto op = SceneManager::LoadSceneAsync("Next");
  op->SetAllowSceneActivation(false);
  Frames(3);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(GameObject::Find("InNext"), nullptr);
  // Only releases the load; the scene is switched during the next frame.
  op->SetAllowSceneActivation(true);
  Frames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.f);
  EXPECT_NE(GameObject::Find("InNext"), nullptr);
}

TEST_F(RoutineTest, RoutineAwaitsAnAsyncLoadInAKeptObject) {
  SceneManager::RegisterCodeScene("Next", [](Scene& s) { s.CreateObject("InNext"); });
  // A load destroys the old scene's objects, and a destroyed owner ends its routines. Unless the
  // host is kept, the line after the await would not run.
  Rt().DontDestroyOnLoad(host_.GetGameObject());
  bool sawScene = false;
  auto body = [](bool& saw) -> Routine {
    // A temporary awaiter owning shared state: it must be destroyed exactly once.
    co_await WaitForOperation{SceneManager::LoadSceneAsync("Next")};
    saw = GameObject::Find("InNext") != nullptr;
  };
  host_.StartRoutine(body(sawScene));
  Frames(4);
  EXPECT_TRUE(sawScene);
}

}  // namespace
}  // namespace engine

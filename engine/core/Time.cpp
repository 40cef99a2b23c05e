/*
 * Forwards each call to the clock of the current runtime, fetched anew on each access, and clamps
 * the values that game code sets.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
Clock& C() { return Runtime::Current().GetClock(); }
}  // namespace

// Inside a fixed step the fixed clock answers, so code shared by Update and FixedUpdate reads the
// time of the phase it runs in.
double Time::Now() { return C().inFixedStep ? C().fixedTime : C().time; }
float Time::DeltaTime() { return C().deltaTime; }
double Time::UnscaledTime() { return C().unscaledTime; }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
// The floor keeps the step above zero: 0 becomes 0.0001 s.
void Time::SetFixedDeltaTime(float seconds) { C().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = std::max(scale, 0.f); }
double Time::TimeSinceLevelLoad() { return C().time - C().levelLoadTime; }
double Time::RealtimeSinceStartup() { return C().unscaledTime; }
int Time::FrameCount() { return C().frameCount; }
int Time::TargetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { C().targetFrameRate = std::max(framesPerSecond, 0); }

}  // namespace engine

#pragma once
// Game time. Scaled time stops at a time scale of 0 (Update still runs); unscaled time never does.

namespace engine {

struct Clock {
  double time = 0.0;            // scaled seconds since start
  float deltaTime = 0.f;        // scaled seconds of this frame (the fixed step inside FixedUpdate)
  double unscaledTime = 0.0;
  float unscaledDeltaTime = 0.f;
  double fixedTime = 0.0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.f / 3.f;  // a stalled frame never turns into a huge step
  float timeScale = 1.f;
  double levelLoadTime = 0.0;   // scaled time at which the active scene loaded
  int frameCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = 0;  // frames a second a window keeps to; 0: as many as it can
};

// Static view of the running engine's clock, for game code.
class Time {
 public:
  static double Now();
  static float DeltaTime();
  static double UnscaledTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float TimeScale();
  static void SetTimeScale(float scale);
  static double TimeSinceLevelLoad();
  static double RealtimeSinceStartup();
  static int FrameCount();
  // Frames a second a window keeps to, 0 for no limit; headless runs step at their fixed rate.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine

#pragma once
// The few building blocks every generated sound is made of: seeded noise, resonant filters,
// envelopes, and two ways of making a clip loop without a seam.
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<float>;

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  // -1 to 1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.f - 1.f;
  }
  // 0 to 1.
  double Uniform() { return 0.5 * (Next() + 1.f); }

 private:
  uint32_t state_;
};

// Two-pole resonator: rings at `hz` for about `decaySeconds` after each push.
class Resonator {
 public:
  Resonator(double hz, double decaySeconds) { Tune(hz, decaySeconds); }
  void Tune(double hz, double decaySeconds) {
    const double r = std::exp(-1.0 / (decaySeconds * kRate));
    a1_ = 2.0 * r * std::cos(kTwoPi * hz / kRate);
    a2_ = -r * r;
  }
  float Step(float in) {
    const double out = in + a1_ * y1_ + a2_ * y2_;
    y2_ = y1_;
    y1_ = out;
    return static_cast<float>(out);
  }

 private:
  double a1_ = 0.0;
  double a2_ = 0.0;
  double y1_ = 0.0;
  double y2_ = 0.0;
};

// One-pole low pass; `amount` near 0 is dark, 1 passes everything.
class LowPass {
 public:
  explicit LowPass(float amount) : amount_(amount) {}
  float Step(float in) { return value_ += amount_ * (in - value_); }

 private:
  float amount_;
  float value_ = 0.f;
};

// A vowel: three formants (centre and gain) that a voice is shaped by.
struct Vowel {
  double f1, f2, f3;
  double g1, g2, g3;
};

// Filters a voiced source through a vowel's formants.
class Throat {
 public:
  explicit Throat(const Vowel& vowel)
      : r1_(vowel.f1, 0.006), r2_(vowel.f2, 0.004), r3_(vowel.f3, 0.003), vowel_(vowel) {}
  float Step(float in) {
    return static_cast<float>(vowel_.g1 * r1_.Step(in) + vowel_.g2 * r2_.Step(in) + vowel_.g3 * r3_.Step(in));
  }

 private:
  Resonator r1_, r2_, r3_;
  Vowel vowel_;
};

Samples Render(double seconds, const std::function<float(double t)>& at);

// `seconds` of sound that loops: rendered a little longer, and the extra tail is faded into
// the head, so the end runs on into the start.
Samples RenderLoop(double seconds, double overlapSeconds, const std::function<float(double t)>& at);

// Adds `event` into `into` from `startSeconds` on, wrapping past the end, so events placed
// anywhere in a looping clip ring on across its seam.
void AddWrapped(Samples& into, double startSeconds, const Samples& event, float gain = 1.f);

// Adds `event` into `into` from `startSeconds` on, lengthening `into` when it runs past the end.
void AddAt(Samples& into, double startSeconds, const Samples& event, float gain = 1.f);

void Normalise(Samples& samples, float peak);

// 0 before `attack` rises to 1, falls to 0 over the last `release` of `length`.
double Envelope(double t, double attack, double release, double length);

// A low knock whose pitch drops as it dies away.
float Thump(double t, double hz, double decay);

// A buzzy voice at `hz`, its harmonics falling off by `tilt` (higher is duller).
float Glottal(double phase, int harmonics, double tilt);

}  // namespace soundgen

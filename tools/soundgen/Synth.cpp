/*
 * Renders clips by calling a function of time once per sample, then mixes, loops and scales them.
 * Samples are computed strictly in order, which lets callbacks carry filter, noise and phase state
 * from one call to the next. The shaping functions at the end keep no state and are called from
 * inside such callbacks.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>

namespace soundgen {

Samples Render(double seconds, const std::function<float(double t)>& at) {
  Samples out(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i) out[i] = at(static_cast<double>(i) / kRate);
  return out;
}

Samples RenderLoop(double seconds, double overlapSeconds, const std::function<float(double t)>& at) {
  // The callback runs past the loop's end: 64 s with a 4 s overlap renders 68 s, and the last
  // 88,200 samples become the tail.
  Samples whole = Render(seconds + overlapSeconds, at);
  const size_t length = static_cast<size_t>(seconds * kRate);
  const size_t overlap = whole.size() - length;
  for (size_t i = 0; i < overlap; ++i) {
    // Equal power, so the seam keeps its loudness.
    const double x = static_cast<double>(i) / static_cast<double>(overlap);
    const auto in = static_cast<float>(std::sin(0.5 * std::numbers::pi * x));
    const auto out = static_cast<float>(std::cos(0.5 * std::numbers::pi * x));
    // At i = 0 this is purely the tail's first sample, which directly follows the last one kept,
    // so the wrap is continuous.
    whole[i] = whole[i] * in + whole[length + i] * out;
  }
  whole.resize(length);
  return whole;
}

void AddWrapped(Samples& into, double startSeconds, const Samples& event, float gain) {
  if (into.empty()) return;
  // The start must not be negative, as the cast to an unsigned size has no valid result for it.
  const auto start = static_cast<size_t>(startSeconds * kRate);
  for (size_t i = 0; i < event.size(); ++i) into[(start + i) % into.size()] += gain * event[i];
}

void AddAt(Samples& into, double startSeconds, const Samples& event, float gain) {
  const auto start = static_cast<size_t>(startSeconds * kRate);
  if (into.size() < start + event.size()) into.resize(start + event.size(), 0.f);
  for (size_t i = 0; i < event.size(); ++i) into[start + i] += gain * event[i];
}

void Normalise(Samples& samples, float peak) {
  float loudest = 0.f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence is left alone, which also avoids dividing by zero.
  if (loudest > 0.f)
    for (float& s : samples) s *= peak / loudest;
}

double Envelope(double t, double attack, double release, double length) {
  if (t < 0.0 || t > length) return 0.0;
  const double rise = attack > 0.0 ? std::min(t / attack, 1.0) : 1.0;
  const double fall = release > 0.0 ? std::min((length - t) / release, 1.0) : 1.0;
  return rise * fall;
}

float Thump(double t, double hz, double decay) {
  if (t < 0.0) return 0.f;
  // The pitch is the phase's slope, hz * (1 - t): 45 Hz has dropped to 22.5 Hz after half a
  // second.
  const double phase = kTwoPi * hz * (t - 0.5 * t * t);
  return static_cast<float>(std::sin(phase) * std::exp(-t * decay));
}

float Glottal(double phase, int harmonics, double tilt) {
  double sum = 0.0;
  // `phase` counts cycles, not radians. Callers add hz / kRate per sample, so a wandering pitch
  // causes no jumps.
  for (int n = 1; n <= harmonics; ++n) sum += std::sin(kTwoPi * n * phase) / std::pow(n, tilt);
  return static_cast<float>(sum);
}

}  // namespace soundgen

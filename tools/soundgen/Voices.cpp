// Voices: a buzzing throat shaped by the formants of a vowel, with breath on top. The
// player breathes; the monsters moan, giggle, growl, cackle and scream.
#include <algorithm>
#include <functional>

#include "tools/soundgen/Sounds.h"

namespace soundgen {

namespace {

constexpr Vowel kHum{250, 1000, 2500, 1.0, 0.15, 0.05};
constexpr Vowel kAh{750, 1200, 2600, 1.0, 0.6, 0.25};
constexpr Vowel kEh{550, 1800, 2500, 1.0, 0.5, 0.3};
constexpr Vowel kEe{300, 2300, 3000, 1.0, 0.4, 0.3};
constexpr Vowel kOh{450, 800, 2600, 1.0, 0.5, 0.1};
constexpr Vowel kOo{325, 700, 2500, 1.0, 0.3, 0.05};

// Overdrives a sound by `drive` (1 leaves it clean), at a known loudness whatever the
// formants made of it.
void Tear(Samples& samples, double drive) {
  Normalise(samples, 1.f);
  if (drive <= 1.0) return;
  for (float& s : samples) s = static_cast<float>(std::tanh(drive * s) / std::tanh(drive));
}

struct VoiceShape {
  double seconds = 1.0;
  std::function<double(double t)> pitch;  // Hz at each moment
  Vowel from = kAh;                       // the mouth opens from this vowel...
  Vowel to = kAh;                         // ...to this one over the sound
  double breath = 0.1;                    // share of breath noise beside the buzz
  double attack = 0.05;
  double release = 0.2;
  double drive = 1.0;  // above 1 the voice tears
  uint32_t seed = 1;
};

Samples Voice(const VoiceShape& shape) {
  Noise noise(shape.seed);
  Throat closed(shape.from), open(shape.to);
  double phase = 0.0;
  Samples voice = Render(shape.seconds, [&](double t) {
    const double hz = shape.pitch(t);
    phase += hz / kRate;
    const int harmonics = std::clamp(static_cast<int>(9000.0 / hz), 1, 40);
    const float source = 0.3f * Glottal(phase, harmonics, 1.2) + static_cast<float>(shape.breath) * noise.Next();
    const double mouth = t / shape.seconds;
    const double shaped = (1.0 - mouth) * closed.Step(source) + mouth * open.Step(source);
    return static_cast<float>(shaped * Envelope(t, shape.attack, shape.release, shape.seconds));
  });
  Tear(voice, shape.drive);
  return voice;
}

// Short syllables one after another, as a laugh is made: the n-th at `pitchOf(n)`.
Samples Syllables(int count, double length, double gap, const std::function<double(int n)>& pitchOf, Vowel vowel,
                  uint32_t seed) {
  Samples out;
  for (int n = 0; n < count; ++n) {
    const double hz = pitchOf(n);
    const Samples syllable = Voice({.seconds = length,
                                    .pitch = [hz, length](double t) { return hz * (1.0 - 0.12 * t / length); },
                                    .from = kEh,
                                    .to = vowel,
                                    .breath = 0.35,
                                    .attack = 0.015,
                                    .release = 0.05,
                                    .seed = seed + static_cast<uint32_t>(n)});
    AddAt(out, n * (length + gap), syllable);
  }
  return out;
}

double Vibrato(double t, double rate, double depth) { return 1.0 + depth * std::sin(kTwoPi * rate * t); }

}  // namespace

Samples Breath() {
  // Two quick, shaky breaths of someone trying not to be heard, a whimper under the second.
  constexpr double kSeconds = 2.1;
  struct Phase {
    double start, length, loudness;
  };
  constexpr Phase kPhases[] = {{0.0, 0.35, 0.6}, {0.42, 0.5, 1.0}, {1.0, 0.3, 0.6}, {1.38, 0.62, 1.0}};
  Noise noise(41);
  Throat throat(Vowel{700, 1250, 2600, 0.5, 0.35, 0.2});
  LowPass body(0.35f);
  double phase = 0.0;
  return Render(kSeconds, [&](double t) {
    double loudness = 0.0;
    for (const Phase& p : kPhases)
      if (t >= p.start && t < p.start + p.length) loudness = p.loudness * std::sin(std::numbers::pi * (t - p.start) / p.length);
    const double shake = 0.75 + 0.25 * std::sin(kTwoPi * 9.0 * t);
    phase += 185.0 * Vibrato(t, 6.0, 0.02) / kRate;
    const double whimper = t > 1.38 ? 0.04 * Glottal(phase, 12, 1.5) * loudness : 0.0;
    const float air = body.Step(noise.Next());
    return static_cast<float>(loudness * shake * (air + 0.03 * throat.Step(noise.Next())) + whimper);
  });
}

Samples KrasueMoan() {
  // A woman's low moan, the mouth opening as it falls.
  return Voice({.seconds = 2.6,
                .pitch = [](double t) { return (210.0 - 18.0 * t) * Vibrato(t, 5.5, 0.03); },
                .from = kHum,
                .to = kOh,
                .breath = 0.15,
                .attack = 0.35,
                .release = 0.8,
                .seed = 53});
}

Samples ChatMoan() {
  return Voice({.seconds = 2.0,
                .pitch = [](double t) { return (180.0 - 14.0 * t) * Vibrato(t, 4.0, 0.02); },
                .from = kHum,
                .to = kOo,
                .breath = 0.25,
                .attack = 0.2,
                .release = 0.7,
                .seed = 59});
}

Samples CharlieGiggle() {
  // A child's giggle that should not be in the house, ending in a hum.
  Samples out = Syllables(5, 0.11, 0.07, [](int n) { return 430.0 - 22.0 * n; }, kEe, 67);
  const Samples hum = Voice({.seconds = 0.5,
                             .pitch = [](double t) { return 380.0 * Vibrato(t, 6.0, 0.03); },
                             .from = kEe,
                             .to = kHum,
                             .breath = 0.2,
                             .attack = 0.05,
                             .release = 0.3,
                             .seed = 73});
  AddAt(out, 5 * 0.18, hum, 0.8f);
  return out;
}

Samples ChatGiggle() { return Syllables(4, 0.14, 0.1, [](int n) { return 360.0 - 15.0 * n; }, kEh, 79); }

Samples DogGrowl() {
  // A rough, rattling growl from low in the chest.
  constexpr double kSeconds = 1.8;
  Noise noise(83);
  LowPass jitter(0.002f);
  Throat chest(Vowel{400, 900, 2200, 1.0, 0.5, 0.1});
  Resonator snarl(620.0, 0.01);
  double phase = 0.0;
  Samples growl = Render(kSeconds, [&](double t) {
    phase += (85.0 + 400.0 * jitter.Step(noise.Next())) / kRate;
    const double rattle = std::sqrt(std::abs(std::sin(kTwoPi * 23.0 * t)));
    const double voice = chest.Step(0.3f * Glottal(phase, 60, 0.9)) * rattle;
    return static_cast<float>((voice + 0.6 * snarl.Step(noise.Next())) * Envelope(t, 0.2, 0.4, kSeconds));
  });
  Tear(growl, 2.5);
  return growl;
}

Samples WitchCackle() {
  // Ha, ha, ha, falling, then a shriek that climbs.
  Samples out = Syllables(7, 0.1, 0.06, [](int n) { return 560.0 - 20.0 * n; }, kAh, 89);
  const Samples shriek = Voice({.seconds = 0.45,
                                .pitch = [](double t) { return (500.0 + 700.0 * t) * Vibrato(t, 7.0, 0.04); },
                                .from = kAh,
                                .to = kEe,
                                .breath = 0.3,
                                .attack = 0.03,
                                .release = 0.15,
                                .drive = 1.6,
                                .seed = 97});
  AddAt(out, 7 * 0.16, shriek);
  return out;
}

Samples KrasueScream() {
  Noise noise(23);
  double phase = 0.0;
  return Render(1.6, [&](double t) {
    const double glide = t < 0.4 ? 600.0 + 750.0 * t : 900.0 - 120.0 * (t - 0.4);
    phase += (glide + 25.0 * std::sin(kTwoPi * 6.0 * t)) / kRate;
    double voice = 0.0;
    for (int n = 1; n <= 8; ++n) voice += std::sin(kTwoPi * n * phase) / n;
    const double envelope = std::min(t / 0.05, 1.0) * std::min((1.6 - t) / 0.4, 1.0);
    return static_cast<float>(std::tanh(1.2 * (voice + 0.3 * noise.Next())) * envelope);
  });
}

Samples CharlieScream() {
  // Lower and torn: a roar more than a scream.
  return Voice({.seconds = 1.5,
                .pitch = [](double t) { return (270.0 - 90.0 * t) * Vibrato(t, 9.0, 0.05); },
                .from = kAh,
                .to = kOh,
                .breath = 0.5,
                .attack = 0.03,
                .release = 0.5,
                .drive = 3.0,
                .seed = 101});
}

Samples DogAttack() {
  // The lunge: a torn, snapping bark falling into a snarl.
  Samples out = Voice({.seconds = 0.35,
                       .pitch = [](double t) { return 330.0 - 260.0 * t; },
                       .from = kAh,
                       .to = kOh,
                       .breath = 0.5,
                       .attack = 0.01,
                       .release = 0.12,
                       .drive = 4.0,
                       .seed = 113});
  AddAt(out, 0.3, DogGrowl(), 0.8f);
  return out;
}

Samples PumpkinSit() {
  // A low chuckle to itself that goes round and round while it waits.
  return RenderLoop(3.0, 0.3, [phase = 0.0, noise = Noise(127), throat = Throat(kOh)](double t) mutable {
    const double chuckle = 0.5 + 0.5 * std::sin(kTwoPi * 2.5 * t);
    phase += 140.0 * Vibrato(t, 0.33, 0.08) / kRate;
    const float source = 0.3f * Glottal(phase, 40, 1.3) + 0.2f * noise.Next();
    return static_cast<float>(chuckle * chuckle * throat.Step(source));
  });
}

}  // namespace soundgen

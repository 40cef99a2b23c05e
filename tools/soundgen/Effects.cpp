// The house and the player's hands: steps, doors, the bag, the heart, the typewriter, the piano,
// the meat and what eats it, and the pumpkin's running feet.
#include <algorithm>
#include <array>

#include "tools/soundgen/Sounds.h"

namespace soundgen {

Samples Footstep() {
  Noise noise(7);
  LowPass scuff(0.15f);  // a scuff, not a hiss
  return Render(0.3, [&](double t) {
    return Thump(t, 80.0, 28.0) + 1.5f * scuff.Step(noise.Next()) * static_cast<float>(std::exp(-t * 35.0));
  });
}

Samples BagPickup() {
  // Coins settling in the sack: a bright double chime over a dull rustle.
  Noise noise(13);
  LowPass rustle(0.25f);
  auto bell = [](double t, double hz) {
    if (t < 0.0) return 0.0;
    return (std::sin(kTwoPi * hz * t) + 0.4 * std::sin(kTwoPi * hz * 2.76 * t)) * std::exp(-t * 7.0);
  };
  return Render(0.8, [&](double t) {
    const double cloth = rustle.Step(noise.Next()) * std::exp(-t * 12.0);
    return static_cast<float>(bell(t, 1046.5) + 0.8 * bell(t - 0.09, 1568.0) + 0.8 * cloth);
  });
}

namespace {

// A hinge that sticks and slips at a rate that wanders as the leaf swings, ringing the wood.
Samples Creak(double seconds, double bodyHz, double hingeHz, double rate, uint32_t seed) {
  Noise noise(seed);
  Resonator body(bodyHz, 0.012);
  Resonator hinge(hingeHz, 0.008);
  double phase = 0.0;
  return Render(seconds, [&](double t) {
    phase += (rate + 0.8 * rate * std::sin(kTwoPi * 0.6 * t / seconds * 1.4) + 8.0 * noise.Next()) / kRate;
    const float pulse = phase >= 1.0 ? 1.f : 0.f;
    phase -= std::floor(phase);
    const double swell = std::sin(std::numbers::pi * t / seconds);
    return static_cast<float>(swell * (body.Step(pulse) + 0.6f * hinge.Step(pulse)));
  });
}

}  // namespace

Samples DoorCreak() { return Creak(1.4, 720.0, 1530.0, 55.0, 11); }

Samples CupboardOpen() {
  // A shorter, tighter creak of a small door, and the knock of it swinging wide.
  Samples creak = Creak(0.7, 1050.0, 2300.0, 90.0, 17);
  AddAt(creak, 0.72, Render(0.2, [](double t) { return Thump(t, 210.0, 30.0); }), 0.6f);
  return creak;
}

Samples Heartbeat() {
  // One beat a second, so it loops as a steady pulse.
  return Render(1.0, [](double t) { return Thump(t, 55.0, 16.0) + 0.7f * Thump(t - 0.28, 65.0, 20.0); });
}

Samples Typewriter() {
  // Keys struck at an uneven pace with a pause to think now and then; every strike rings on
  // across the loop's seam.
  constexpr double kSeconds = 3.0;
  Samples out(static_cast<size_t>(kSeconds * kRate), 0.f);
  Noise noise(61);
  double at = 0.0;
  while (at < kSeconds - 0.05) {
    const double hardness = 0.7 + 0.3 * noise.Uniform();
    Noise grit(static_cast<uint32_t>(at * 1000.0) + 3);
    Resonator bar(1250.0 + 300.0 * noise.Uniform(), 0.01);
    Resonator platen(170.0, 0.03);
    const Samples strike = Render(0.09, [&](double t) {
      const float click = t < 0.004 ? grit.Next() : 0.f;
      return static_cast<float>(hardness * (0.5 * bar.Step(click) + 0.04 * platen.Step(click)));
    });
    AddWrapped(out, at, strike);
    at += noise.Uniform() < 0.12 ? 0.35 + 0.2 * noise.Uniform() : 0.09 + 0.08 * noise.Uniform();
  }
  return out;
}

Samples PianoCluster() {
  // Someone leaning on the low keys of an old, untuned piano.
  constexpr std::array kNotes{65.41, 69.30, 92.50, 98.00, 138.59};  // C2 C#2 F#2 G2 C#3
  constexpr double kStretch = 0.0004;                                 // stiff strings run sharp
  Noise noise(71);
  LowPass felt(0.3f);
  return Render(4.0, [&](double t) {
    double sum = 0.0;
    for (size_t k = 0; k < kNotes.size(); ++k) {
      const double detune = 1.0 + 0.004 * (static_cast<double>(k % 2) - 0.5);
      for (int n = 1; n <= 8; ++n) {
        const double hz = n * kNotes[k] * detune * std::sqrt(1.0 + kStretch * n * n);
        sum += std::sin(kTwoPi * hz * t) * std::exp(-t * (0.8 + 0.5 * n)) / n;
      }
    }
    const double hammer = felt.Step(noise.Next()) * std::exp(-t * 60.0);
    return static_cast<float>(sum * std::min(t / 0.004, 1.0) + 2.0 * hammer);
  });
}

namespace {

// Wet, torn flesh: a burst of dark noise that dies within `decay` seconds.
float Squelch(double t, Noise& noise, LowPass& flesh, double decay) {
  if (t < 0.0) return 0.f;
  return 2.f * flesh.Step(noise.Next()) * static_cast<float>(std::exp(-t / decay));
}

}  // namespace

Samples DogEat() {
  // Jaws working at the meat: uneven bites, each a crunch and a wet tear.
  Noise noise(103);
  LowPass flesh(0.08f);
  constexpr std::array kBites{0.0, 0.31, 0.52, 0.9, 1.08, 1.42};
  return Render(1.7, [&](double t) {
    float sum = 0.f;
    for (double bite : kBites) sum += Thump(t - bite, 120.0, 45.0) + Squelch(t - bite - 0.02, noise, flesh, 0.09);
    return sum;
  });
}

Samples MeatCollect() {
  // A slab of meat slapped up off the floor.
  Noise noise(107);
  LowPass flesh(0.12f);
  return Render(0.45, [&](double t) { return Thump(t, 95.0, 30.0) + Squelch(t, noise, flesh, 0.12); });
}

Samples ToviChime() {
  // A tovi taken: a cold glassy shimmer that rises and hangs in the air.
  auto partial = [](double t, double hz, double decay) {
    return std::sin(kTwoPi * hz * t * (1.0 + 0.02 * t)) * std::exp(-t * decay);
  };
  return Render(1.2, [&](double t) {
    const double swell = std::min(t / 0.04, 1.0);
    return static_cast<float>(swell * (partial(t, 1318.5, 3.0) + 0.6 * partial(t, 1975.5, 4.0) +
                                       0.35 * partial(t, 2637.0, 6.0) + 0.2 * partial(t, 659.3, 2.0)));
  });
}

Samples Gulp() {
  // Two swallows from a bottle: a throaty knock and the glug of the liquid after it.
  Noise noise(113);
  LowPass throat(0.08f);
  auto swallow = [&](double t) {
    if (t < 0.0 || t > 0.35) return 0.0;
    const double glug = std::sin(kTwoPi * (180.0 - 160.0 * t) * t) * std::exp(-t * 9.0);
    return glug + 0.6 * throat.Step(noise.Next()) * std::exp(-t * 14.0);
  };
  return Render(0.9, [&](double t) { return static_cast<float>(swallow(t) + 0.8 * swallow(t - 0.42)); });
}

Samples MeatThrow() {
  // A swish through the air and the wet landing.
  Noise noise(109);
  Resonator air(900.0, 0.002);
  LowPass flesh(0.1f);
  return Render(0.9, [&](double t) {
    const double swish = t < 0.45 ? std::sin(std::numbers::pi * t / 0.45) : 0.0;
    return static_cast<float>(0.05 * swish * air.Step(noise.Next())) + Thump(t - 0.5, 90.0, 25.0) +
           Squelch(t - 0.5, noise, flesh, 0.1);
  });
}

Samples PumpkinRun() {
  // Small hollow feet pattering round and round; every step rings on across the loop's seam.
  constexpr double kSeconds = 1.12;
  constexpr double kStride = 0.14;
  Samples out(static_cast<size_t>(kSeconds * kRate), 0.f);
  for (int step = 0; step * kStride < kSeconds; ++step) {
    const double hz = step % 2 == 0 ? 240.0 : 210.0;
    AddWrapped(out, step * kStride, Render(0.12, [hz](double t) { return Thump(t, hz, 40.0); }));
  }
  return out;
}

}  // namespace soundgen

// The two music loops: the menu's music box over a cold drone, and the Mansion's low strings
// that never settle. A bed is rendered as a seamless loop and the notes are laid over it, each
// ringing on across the seam.
#include <algorithm>
#include <array>

#include "tools/soundgen/Sounds.h"

namespace soundgen {

namespace {

struct Note {
  double at;  // seconds into the loop
  double hz;
};

// A music-box tine: bright, brief, a little metallic.
Samples MusicBoxNote(double hz) {
  return Render(2.6, [hz](double t) {
    const double tine = std::sin(kTwoPi * hz * t) + 0.25 * std::sin(kTwoPi * 2.0 * hz * t) * std::exp(-t * 6.0) +
                        0.12 * std::sin(kTwoPi * 3.01 * hz * t) * std::exp(-t * 9.0);
    return static_cast<float>(tine * std::exp(-t * 2.2) * std::min(t / 0.002, 1.0));
  });
}

// A phrase of notes a beat apart; 0 is a rest. `flat` puts the whole phrase a little out of tune.
void Phrase(std::vector<Note>& into, double start, double beat, std::initializer_list<double> hz, double flat = 1.0) {
  double at = start;
  for (double note : hz) {
    if (note > 0.0) into.push_back({at, note * flat});
    at += beat;
  }
}

constexpr double A4 = 440.0, B4 = 493.88, C5 = 523.25, D5 = 587.33, E5 = 659.26, F5 = 698.46, GSharp4 = 415.30;

}  // namespace

Samples MenuMusic() {
  constexpr double kSeconds = 64.0;
  Noise noise(31);
  LowPass air(0.02f);
  Resonator howl(320.0, 0.05);
  Samples out = RenderLoop(kSeconds, 4.0, [&](double t) {
    // A and E, one of them beating against its twin, swelling every 16 s.
    const double swell = 0.7 + 0.3 * std::sin(kTwoPi * t / 16.0);
    const double drone = std::sin(kTwoPi * 55.0 * t) + 0.5 * std::sin(kTwoPi * 55.15 * t) +
                         0.45 * std::sin(kTwoPi * 82.5 * t) + 0.2 * std::sin(kTwoPi * 110.3 * t);
    // Wind round the house, rising and falling on its own slow clock.
    const double gust = 0.5 + 0.5 * std::sin(kTwoPi * t / 23.0 + 1.0);
    const double wind = air.Step(noise.Next()) * 5.0 + 0.004 * howl.Step(noise.Next());
    return static_cast<float>(0.25 * drone * swell + wind * gust * gust);
  });
  std::vector<Note> notes;
  Phrase(notes, 4.0, 0.6, {E5, A4, C5, B4, A4, GSharp4, A4});
  Phrase(notes, 10.0, 0.6, {E5, F5, E5, D5, C5, B4, C5, A4});
  Phrase(notes, 24.0, 0.7, {E5, A4, C5, B4, A4, GSharp4, A4}, 0.985);  // the box winding down
  Phrase(notes, 31.0, 0.8, {E5, F5, E5, D5, 0.0, 0.0, C5}, 0.97);
  for (double at : {46.0, 50.5, 56.0}) notes.push_back({at, A4 * 0.97});  // a last few notes, alone
  for (const Note& note : notes) AddWrapped(out, note.at, MusicBoxNote(note.hz), 0.3f);
  Normalise(out, 0.5f);
  return out;
}

Samples MansionMusic() {
  constexpr double kSeconds = 72.0;
  // Low strings a tritone and a semitone apart, each swelling on its own period.
  struct String {
    double hz, period, offset;
  };
  constexpr std::array kStrings{String{73.42, 18.0, 0.0}, String{77.78, 24.0, 2.0}, String{110.0, 31.0, 4.0}};
  Noise noise(37);
  LowPass bow(0.05f);
  std::array<double, kStrings.size()> phases{};
  Samples out = RenderLoop(kSeconds, 4.0, [&](double t) {
    double strings = 0.0;
    for (size_t i = 0; i < kStrings.size(); ++i) {
      const String& s = kStrings[i];
      phases[i] += s.hz * (1.0 + 0.002 * std::sin(kTwoPi * 0.2 * t + s.offset)) / kRate;
      const double swell = 0.5 + 0.5 * std::sin(kTwoPi * t / s.period + s.offset);
      strings += Glottal(phases[i], 10, 1.0) * swell * swell;
    }
    // A high whistle that drifts in over the middle of the loop, never quite in tune.
    const double shown = Envelope(t - 30.0, 6.0, 8.0, 22.0);
    const double whistle = std::sin(kTwoPi * 987.8 * t + 3.0 * std::sin(kTwoPi * 0.07 * t)) *
                           (1.0 + 0.01 * std::sin(kTwoPi * 5.0 * t));
    return static_cast<float>(0.12 * strings + 0.06 * shown * whistle + 0.6 * bow.Step(noise.Next()));
  });
  // A slow drum far off in the house through the middle of the loop.
  const Samples drum = Render(1.5, [](double t) { return Thump(t, 45.0, 5.0); });
  for (double at = 24.0; at < 60.0; at += 2.4) AddWrapped(out, at, drum, 0.35f);
  // Metal dragged over stone, now and then.
  for (const double at : {12.0, 37.0, 53.0, 66.0}) {
    Noise grit(static_cast<uint32_t>(at));
    std::array<Resonator, 3> metal{Resonator(1830.0, 0.3), Resonator(2470.0, 0.25), Resonator(3120.0, 0.2)};
    const Samples scrape = Render(2.5, [&](double t) {
      const float push = static_cast<float>(grit.Next() * Envelope(t, 0.3, 0.6, 1.2));
      return 0.002f * (metal[0].Step(push) + metal[1].Step(push) + metal[2].Step(push));
    });
    AddWrapped(out, at, scrape);
  }
  Normalise(out, 0.35f);
  return out;
}

}  // namespace soundgen

// The maps' own music and ambience. Every place is a row of one table: a bed (hum, wind,
// rumble, crackle), a drone of a few slow voices and the sounds that come back now and then
// (bells, clanks, beeps, drums, hoots, sirens, static), each with its echoes. The music is the
// whole of it; the ambience only the bed and its quiet sounds, to lie under any music.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/soundgen/Sounds.h"

namespace soundgen {

namespace {

// The room a place's sounds are made in, heard all the time.
struct Bed {
  double hum = 0.0;  // mains hum and its buzz
  double humHz = 50.0;
  double wind = 0.0;
  float windTone = 0.02f;  // higher is brighter
  double gustSeconds = 17.0;
  double rumble = 0.0;  // a deep swell that comes and goes, as of a train or a storm
  double rumbleSeconds = 20.0;
  double crackle = 0.0;  // clicks a second: fire, rain, or a failing tube
};

enum class Hit { Bell, Clank, Beep, Drum, Hoot, Screech, Siren, Static };

// A sound that comes back: from `first` every `every` seconds, each moved by up to `jitter`
// either way, with `echoes` repeats `echoDelay` apart, each quieter.
struct Recurring {
  Hit hit;
  double hz;
  double first;
  double every;
  double jitter;
  float gain;
  int echoes = 0;
  double echoDelay = 0.4;
};

struct Place {
  double seconds;
  uint32_t seed;
  Bed bed;
  std::array<double, 3> drone;  // pitches of the drone's voices; 0 leaves a voice out
  double droneGain;
  std::vector<Recurring> sounds;
};

Samples HitSound(Hit hit, double hz, uint32_t seed) {
  Noise noise(seed);
  switch (hit) {
    case Hit::Bell:
      // The partials of a cast bell, the low ones ringing longest.
      return Render(6.0, [hz](double t) {
        constexpr std::array<double, 5> ratios{0.5, 1.0, 1.19, 1.5, 2.0};
        double sum = 0.0;
        for (size_t i = 0; i < ratios.size(); ++i)
          sum += std::sin(kTwoPi * hz * ratios[i] * t) * std::exp(-t * (0.5 + 0.6 * static_cast<double>(i)));
        return static_cast<float>(0.3 * sum * std::min(t / 0.003, 1.0));
      });
    case Hit::Clank: {
      std::array<Resonator, 3> metal{Resonator(hz, 0.9), Resonator(hz * 2.76, 0.5), Resonator(hz * 5.4, 0.3)};
      return Render(2.5, [&](double t) {
        const float strike = t < 0.01 ? noise.Next() : 0.f;
        return 0.02f * (metal[0].Step(strike) + 0.7f * metal[1].Step(strike) + 0.5f * metal[2].Step(strike));
      });
    }
    case Hit::Beep:
      return Render(0.3, [hz](double t) { return static_cast<float>(0.4 * std::sin(kTwoPi * hz * t) * Envelope(t, 0.005, 0.03, 0.18)); });
    case Hit::Drum:
      return Render(1.2, [hz](double t) { return Thump(t, hz, 6.0); });
    case Hit::Hoot:
      // Two falling calls, as of an owl.
      return Render(1.4, [hz](double t) {
        const double call = Envelope(t, 0.05, 0.2, 0.45) + Envelope(t - 0.7, 0.05, 0.3, 0.6);
        return static_cast<float>(0.4 * call * std::sin(kTwoPi * hz * t * (1.0 - 0.08 * t)));
      });
    case Hit::Screech: {
      Resonator squeal(hz, 0.05);
      return Render(3.0, [&](double t) {
        squeal.Tune(hz * (1.0 + 0.15 * std::sin(kTwoPi * 0.4 * t)), 0.05);
        return static_cast<float>(0.01 * squeal.Step(noise.Next()) * Envelope(t, 0.5, 1.2, 3.0));
      });
    }
    case Hit::Siren:
      // Far off and rising and falling, never arriving.
      return Render(8.0, [hz](double t) {
        const double glide = hz * (1.0 + 0.35 * (0.5 - 0.5 * std::cos(kTwoPi * t / 4.0)));
        return static_cast<float>(0.3 * std::sin(kTwoPi * glide * t) * Envelope(t, 2.0, 3.0, 8.0));
      });
    case Hit::Static: {
      Resonator band(hz, 0.002);
      return Render(2.0, [&](double t) {
        const double chop = std::sin(kTwoPi * 7.0 * t) > -0.3 ? 1.0 : 0.2;  // a voice that keeps breaking off
        return static_cast<float>(0.05 * band.Step(noise.Next()) * chop * Envelope(t, 0.05, 0.4, 2.0));
      });
    }
  }
  return {};
}

Samples RenderBed(const Bed& bed, double seconds, uint32_t seed, const std::array<double, 3>& drone, double droneGain) {
  Noise noise(seed);
  LowPass air(bed.windTone), air2(bed.windTone * 2.f), deep(0.004f);
  Resonator tick(2400.0, 0.004);
  std::array<double, 3> phases{};
  return RenderLoop(seconds, 4.0, [&](double t) {
    double sound = 0.0;
    if (bed.hum > 0.0) {
      const double h = bed.humHz * t;
      const double flicker = 1.0 + 0.1 * std::sin(kTwoPi * 0.13 * t);
      sound += bed.hum * flicker * (0.5 * std::sin(kTwoPi * h) + 0.3 * std::sin(kTwoPi * 2 * h) + 0.12 * std::sin(kTwoPi * 3 * h));
    }
    if (bed.wind > 0.0) {
      const double gust = 0.35 + 0.65 * std::pow(0.5 + 0.5 * std::sin(kTwoPi * t / bed.gustSeconds + seed), 2.0);
      sound += bed.wind * gust * 6.0 * air.Step(air2.Step(noise.Next()));
    }
    if (bed.rumble > 0.0) {
      const double pass = std::pow(0.5 - 0.5 * std::cos(kTwoPi * t / bed.rumbleSeconds), 3.0);
      sound += bed.rumble * (0.15 + pass) * 20.0 * deep.Step(noise.Next());
    }
    if (bed.crackle > 0.0) {
      const bool click = noise.Uniform() < bed.crackle / kRate;
      sound += 0.02 * tick.Step(click ? noise.Next() : 0.f);
    }
    for (size_t i = 0; i < drone.size(); ++i) {
      if (drone[i] <= 0.0) continue;
      const double wander = 1.0 + 0.003 * std::sin(kTwoPi * 0.11 * t + static_cast<double>(i));
      phases[i] += drone[i] * wander / kRate;
      const double swell = 0.55 + 0.45 * std::sin(kTwoPi * t / (13.0 + 7.0 * static_cast<double>(i)) + 2.0 * static_cast<double>(i));
      sound += droneGain * Glottal(phases[i], 6, 1.6) * swell;
    }
    return static_cast<float>(sound);
  });
}

void AddRecurring(Samples& out, const Recurring& r, double seconds, uint32_t seed) {
  Noise jitter(seed);
  const Samples sound = HitSound(r.hit, r.hz, seed);
  for (double at = r.first; at < seconds; at += r.every) {
    const double when = std::max(0.0, at + r.jitter * (jitter.Uniform() - 0.5) * 2.0);
    float gain = r.gain;
    for (int echo = 0; echo <= r.echoes; ++echo, gain *= 0.45f) AddWrapped(out, when + echo * r.echoDelay, sound, gain);
  }
}

Samples RenderPlace(const Place& place, bool withDrone, float soundsGain) {
  const std::array<double, 3> none{};
  Samples out = RenderBed(place.bed, place.seconds, place.seed, withDrone ? place.drone : none, place.droneGain);
  uint32_t seed = place.seed;
  for (const Recurring& r : place.sounds) {
    Recurring quieter = r;
    quieter.gain *= soundsGain;
    AddRecurring(out, quieter, place.seconds, ++seed * 7919u);
  }
  return out;
}

// Tone words: hum for the hospitals, bells and echoing halls for the schools, iron for the
// prison, trains for the metro, machines for the factory, wind and birds for the woods, fire and
// drums for the villages, a tolling bell over the castle's organ, radio static for the army, a
// siren and rain for the old city.
// The Mansion's own music is older (Music.cpp); its ambience is the house in the wind, creaking.
const Place kHouse{64, 100, {.wind = 0.45, .windTone = 0.012f, .gustSeconds = 21}, {0.0, 0.0, 0.0}, 0.0,
                   {{Hit::Clank, 140, 5, 13, 4, 0.3f, 2, 0.5}}};
const Place kHospital{64, 101, {.hum = 0.3, .crackle = 2}, {110.0, 116.5, 0.0}, 0.05,
                      {{Hit::Beep, 1244.5, 2, 6, 0.2, 0.25f}, {Hit::Clank, 620, 17, 23, 5, 0.5f, 2, 0.3}}};
const Place kHospitalV2{64, 102, {.hum = 0.25, .humHz = 60, .crackle = 4}, {98.0, 103.8, 146.8}, 0.045,
                        {{Hit::Beep, 987.8, 1, 4.5, 0.1, 0.22f}, {Hit::Screech, 900, 21, 40, 6, 0.4f}}};
const Place kNewHospital{60, 103, {.hum = 0.18, .humHz = 100}, {130.8, 138.6, 0.0}, 0.04,
                         {{Hit::Beep, 1568.0, 0.5, 3, 0.0, 0.2f, 1, 0.25}}};
const Place kMonsterHospital{64, 104, {.hum = 0.2, .rumble = 0.3, .crackle = 6}, {55.0, 58.3, 82.4}, 0.07,
                             {{Hit::Drum, 48, 0, 1.1, 0.0, 0.5f}, {Hit::Beep, 830.6, 3, 9, 2, 0.2f, 3, 0.6}}};
const Place kSchool{64, 105, {.wind = 0.2, .windTone = 0.015f}, {87.3, 92.5, 0.0}, 0.05,
                    {{Hit::Bell, 660, 3, 18, 1, 0.5f, 4, 0.45}, {Hit::Clank, 900, 11, 19, 4, 0.25f, 3, 0.5}}};
const Place kSchoolV2{64, 106, {.wind = 0.5, .windTone = 0.02f, .gustSeconds = 11}, {73.4, 77.8, 0.0}, 0.05,
                      {{Hit::Bell, 523.3, 6, 22, 2, 0.5f, 5, 0.6}}};
const Place kPrison{64, 107, {.hum = 0.08, .rumble = 0.15}, {61.7, 65.4, 0.0}, 0.06,
                    {{Hit::Clank, 180, 1, 5.3, 2, 0.8f, 4, 0.7}, {Hit::Clank, 423, 3.5, 7.7, 3, 0.5f, 3, 0.55}}};
const Place kMetro{72, 108, {.hum = 0.15, .rumble = 0.9, .rumbleSeconds = 24}, {49.0, 51.9, 0.0}, 0.05,
                   {{Hit::Screech, 2100, 10, 24, 0, 0.6f}, {Hit::Clank, 260, 13, 24, 0, 0.4f, 3, 0.35}}};
const Place kFactory{60, 109, {.hum = 0.25, .humHz = 60, .wind = 0.2}, {65.4, 69.3, 0.0}, 0.04,
                     {{Hit::Drum, 70, 0, 0.8, 0.0, 0.35f}, {Hit::Clank, 300, 0.4, 3.2, 0.0, 0.4f, 2, 0.4}}};
const Place kForest{68, 110, {.wind = 0.8, .windTone = 0.015f, .gustSeconds = 19}, {82.4, 87.3, 0.0}, 0.035,
                    {{Hit::Hoot, 380, 5, 11, 4, 0.35f, 2, 0.5}}};
const Place kDesertedForest{68, 111, {.wind = 1.0, .windTone = 0.008f, .gustSeconds = 13, .crackle = 3},
                            {58.3, 61.7, 87.3}, 0.04, {{Hit::Siren, 240, 14, 30, 4, 0.25f}}};
const Place kOldVillage{64, 112, {.wind = 0.5, .crackle = 5}, {146.8, 155.6, 220.0}, 0.03,
                        {{Hit::Bell, 880, 9, 27, 3, 0.3f, 3, 0.5}, {Hit::Hoot, 330, 20, 27, 5, 0.25f, 1, 0.6}}};
const Place kSkullsVillage{64, 113, {.wind = 0.3, .crackle = 12}, {73.4, 77.8, 110.0}, 0.06,
                           {{Hit::Drum, 55, 0, 0.9, 0.0, 0.5f}, {Hit::Drum, 82, 0.45, 3.6, 0.0, 0.35f}}};
const Place kCastle{72, 114, {.wind = 0.3, .rumble = 0.3, .rumbleSeconds = 16}, {65.4, 98.0, 103.8}, 0.08,
                    {{Hit::Bell, 196, 4, 16, 0, 0.6f, 3, 0.8}}};
const Place kMilitary{64, 115, {.wind = 0.4, .crackle = 2}, {55.0, 82.4, 87.3}, 0.05,
                      {{Hit::Static, 1800, 3, 7, 2, 0.6f}, {Hit::Drum, 38, 9, 12, 3, 0.6f, 2, 0.9}}};
const Place kOldCity{68, 116, {.wind = 0.2, .rumble = 0.1, .crackle = 30}, {69.3, 73.4, 0.0}, 0.05,
                     {{Hit::Siren, 640, 6, 25, 4, 0.3f}, {Hit::Clank, 500, 15, 22, 4, 0.3f, 2, 0.5}}};

Samples Music(const Place& place) { return RenderPlace(place, true, 1.f); }
// Shorter, no drone, its sounds farther off.
Samples Ambience(Place place) {
  place.seconds = std::max(24.0, place.seconds / 2.5);
  return RenderPlace(place, false, 0.5f);
}

}  // namespace

Samples HospitalMusic() { return Music(kHospital); }
Samples HospitalV2Music() { return Music(kHospitalV2); }
Samples NewHospitalMusic() { return Music(kNewHospital); }
Samples MonsterHospitalMusic() { return Music(kMonsterHospital); }
Samples SchoolMusic() { return Music(kSchool); }
Samples SchoolV2Music() { return Music(kSchoolV2); }
Samples PrisonMusic() { return Music(kPrison); }
Samples MetroMusic() { return Music(kMetro); }
Samples FactoryMusic() { return Music(kFactory); }
Samples ForestMusic() { return Music(kForest); }
Samples DesertedForestMusic() { return Music(kDesertedForest); }
Samples OldVillageMusic() { return Music(kOldVillage); }
Samples SkullsVillageMusic() { return Music(kSkullsVillage); }
Samples CastleMusic() { return Music(kCastle); }
Samples MilitaryMusic() { return Music(kMilitary); }
Samples OldCityMusic() { return Music(kOldCity); }

Samples HouseAmbience() { return Ambience(kHouse); }
Samples WardAmbience() { return Ambience(kHospital); }
Samples HallsAmbience() { return Ambience(kSchool); }
Samples CellsAmbience() { return Ambience(kPrison); }
Samples TunnelAmbience() { return Ambience(kMetro); }
Samples MachinesAmbience() { return Ambience(kFactory); }
Samples WoodsAmbience() { return Ambience(kForest); }
Samples FireAmbience() { return Ambience(kSkullsVillage); }
Samples KeepAmbience() { return Ambience(kCastle); }
Samples CampAmbience() { return Ambience(kMilitary); }
Samples StreetAmbience() { return Ambience(kOldCity); }

}  // namespace soundgen

// Writes the game's placeholder sounds as small mono OGG Vorbis files:
//   soundgen content/audio
// Everything is synthesised from fixed seeds, so every run writes the same sounds (only the
// OGG stream serial numbers differ).
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// libsndfile's Vorbis quality, 0 to 1: low, as these are placeholders and must stay small.
constexpr double kQuality = 0.25;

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

 private:
  uint32_t state_;
};

// Two-pole resonator: rings at `hz` for about `decaySeconds` after each push.
class Resonator {
 public:
  Resonator(double hz, double decaySeconds) {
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

Samples Render(double seconds, const std::function<float(double t)>& at) {
  Samples out(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i) out[i] = at(static_cast<double>(i) / kRate);
  return out;
}

void Normalise(Samples& samples, float peak) {
  float loudest = 0.f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest > 0.f)
    for (float& s : samples) s *= peak / loudest;
}

// A low knock whose pitch drops as it dies away.
float Thump(double t, double hz, double decay) {
  if (t < 0.0) return 0.f;
  const double phase = kTwoPi * hz * (t - 0.5 * t * t);
  return static_cast<float>(std::sin(phase) * std::exp(-t * decay));
}

Samples Footstep() {
  Noise noise(7);
  float low = 0.f;
  return Render(0.3, [&](double t) {
    low += 0.15f * (noise.Next() - low);  // one-pole low pass: a scuff, not a hiss
    return Thump(t, 80.0, 28.0) + 1.5f * low * static_cast<float>(std::exp(-t * 35.0));
  });
}

Samples BagPickup() {
  auto bell = [](double t, double hz) {
    if (t < 0.0) return 0.0;
    return (std::sin(kTwoPi * hz * t) + 0.4 * std::sin(kTwoPi * hz * 2.76 * t)) * std::exp(-t * 7.0);
  };
  return Render(0.8, [&](double t) { return static_cast<float>(bell(t, 1046.5) + 0.8 * bell(t - 0.09, 1568.0)); });
}

Samples DoorCreak() {
  Noise noise(11);
  Resonator body(720.0, 0.012);
  Resonator hinge(1530.0, 0.008);
  double phase = 0.0;
  return Render(1.4, [&](double t) {
    // The hinge sticks and slips at a rate that wanders as the door swings.
    const double rate = 55.0 + 45.0 * std::sin(kTwoPi * 0.6 * t) + 8.0 * noise.Next();
    phase += rate / kRate;
    const float pulse = phase >= 1.0 ? 1.f : 0.f;
    phase -= std::floor(phase);
    const double swell = std::sin(std::numbers::pi * t / 1.4);
    return static_cast<float>(swell * (body.Step(pulse) + 0.6f * hinge.Step(pulse)));
  });
}

Samples Heartbeat() {
  // One beat a second, so it loops as a steady pulse.
  return Render(1.0, [](double t) { return Thump(t, 55.0, 16.0) + 0.7f * Thump(t - 0.28, 65.0, 20.0); });
}

Samples Scream() {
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

Samples AmbientDrone() {
  // Every partial and the swell of the wind repeat a whole number of times in 6 s, and the
  // wind is silent at both ends, so the file loops without a seam.
  constexpr double kSeconds = 6.0;
  Noise noise(31);
  float wind = 0.f;
  return Render(kSeconds, [&](double t) {
    wind += 0.02f * (noise.Next() - wind);
    const double tones = std::sin(kTwoPi * 55.0 * t) + 0.6 * std::sin(kTwoPi * 82.5 * t) +
                         0.3 * (std::sin(kTwoPi * 110.0 * t) + std::sin(kTwoPi * 110.5 * t));
    const double swell = std::sin(std::numbers::pi * t / kSeconds);
    return static_cast<float>(0.5 * tones + 6.0 * wind * swell * swell);
  });
}

Samples MansionMusic() {
  // A slow minor chord under a faint beating shimmer. Every partial and both swells repeat a
  // whole number of times in 8 s, so the track loops without a seam.
  constexpr double kSeconds = 8.0;
  return Render(kSeconds, [](double t) {
    const double chord = std::sin(kTwoPi * 55.0 * t) + 0.7 * std::sin(kTwoPi * 65.375 * t) +
                         0.5 * std::sin(kTwoPi * 82.5 * t);
    const double shimmer = std::sin(kTwoPi * 220.0 * t) + std::sin(kTwoPi * 220.25 * t);
    const double breathe = 0.75 + 0.25 * std::sin(kTwoPi * 0.25 * t);
    const double rise = std::sin(std::numbers::pi * t / kSeconds);
    return static_cast<float>(breathe * chord + 0.12 * rise * rise * shimmer);
  });
}

Samples Breath() {
  // In, a short hold, out: breathy noise shaped by the throat.
  constexpr double kSeconds = 1.4;
  Noise noise(41);
  Resonator throat(850.0, 0.004);
  float low = 0.f;
  return Render(kSeconds, [&](double t) {
    low += 0.3f * (noise.Next() - low);
    const double in = t < 0.55 ? std::sin(std::numbers::pi * t / 0.55) : 0.0;
    const double out = t > 0.7 ? std::sin(std::numbers::pi * (t - 0.7) / 0.7) : 0.0;
    return static_cast<float>((0.6 * in + out) * (low + 0.05f * throat.Step(noise.Next())));
  });
}

Samples Moan() {
  // A low voice sliding down, with a slow tremble.
  constexpr double kSeconds = 1.8;
  Noise noise(53);
  double phase = 0.0;
  return Render(kSeconds, [&](double t) {
    phase += (120.0 - 30.0 * t / kSeconds + 3.0 * std::sin(kTwoPi * 4.5 * t)) / kRate;
    double voice = 0.0;
    for (int n = 1; n <= 6; ++n) voice += std::sin(kTwoPi * n * phase) / (n * n);
    const double envelope = std::min(t / 0.3, 1.0) * std::min((kSeconds - t) / 0.6, 1.0);
    return static_cast<float>(std::tanh(2.0 * (voice + 0.1 * noise.Next())) * envelope);
  });
}

bool Write(const std::filesystem::path& file, Samples samples, float peak) {
  Normalise(samples, peak);
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* out = sf_open(file.string().c_str(), SFM_WRITE, &info);
  if (!out) {
    std::fprintf(stderr, "soundgen: cannot write %s: %s\n", file.string().c_str(), sf_strerror(nullptr));
    return false;
  }
  double quality = kQuality;
  sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
  const auto frames = static_cast<sf_count_t>(samples.size());
  const bool written = sf_writef_float(out, samples.data(), frames) == frames;
  sf_close(out);
  std::printf("%s: %.2f s\n", file.string().c_str(), static_cast<double>(frames) / kRate);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = true;
  ok &= Write(folder / "footstep.ogg", Footstep(), 0.8f);
  ok &= Write(folder / "bag_pickup.ogg", BagPickup(), 0.7f);
  ok &= Write(folder / "door_creak.ogg", DoorCreak(), 0.8f);
  ok &= Write(folder / "heartbeat.ogg", Heartbeat(), 0.9f);
  ok &= Write(folder / "scream.ogg", Scream(), 0.6f);
  ok &= Write(folder / "ambient_drone.ogg", AmbientDrone(), 0.6f);
  ok &= Write(folder / "breath.ogg", Breath(), 0.5f);
  ok &= Write(folder / "moan.ogg", Moan(), 0.7f);
  ok &= Write(folder / "mansion_music.ogg", MansionMusic(), 0.35f);
  return ok ? 0 : 1;
}

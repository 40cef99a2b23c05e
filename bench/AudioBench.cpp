// Cost of the audio service on the headless backend, one core. Targets:
//   BM_Frame_256MovingSources  under 0.1 ms a frame: 256 looping 3D sources on moving objects
//   BM_GroupPlayAndStop        under 1 us: a sound played at a transform through a group, then stopped by it
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60.f;

// The length is passed in samples: 2 s at 22050 a second makes 44100. The result is dereferenced
// untested, so creation has to succeed.
engine::AudioClip Tone(float seconds) {
  return *engine::AudioClip::Create("tone", static_cast<int>(seconds * 22050.f), 1, 22050);
}

void BM_Frame_256MovingSources(benchmark::State& state) {
  // Keeps log lines below a warning out of the benchmark's output.
  spdlog::set_level(spdlog::level::warn);
  engine::Runtime runtime;
  engine::InstallAudio(runtime, engine::AudioMode::Headless, {.groupsFile = {}});
  engine::GameObject::Create("Camera").AddComponent<engine::AudioListener>();
  const engine::AudioClip clip = Tone(2.f);
  std::vector<engine::Transform*> movers;
  for (int i = 0; i < 256; ++i) {
    auto& object = engine::GameObject::Create("Speaker");
    // Lays the speakers out in a grid of 16 by 16, one unit apart: number 37 stands at x 5, z 2.
    object.GetTransform().SetPosition({static_cast<float>(i % 16), 0.f, static_cast<float>(i / 16)});
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = clip;
    // The clip lasts only 2 s, so without looping the sources could fall silent while the frames
    // are still being timed.
    source.loop = true;
    source.spatialBlend = 1.f;
    source.Play();
    movers.push_back(&object.GetTransform());
  }
  for (auto _ : state) {
    // Each speaker shifts a little before each step, so the audio service meets new positions in
    // every timed frame. The moves themselves are part of the measured time.
    for (engine::Transform* t : movers) t->Translate({0.01f, 0.f, 0.f});
    runtime.Step(kFrameSeconds);
  }
}
BENCHMARK(BM_Frame_256MovingSources);

void BM_GroupPlayAndStop(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  engine::Runtime runtime;
  auto& audio = engine::InstallAudio(runtime, engine::AudioMode::Headless, {.groupsFile = {}});
  std::vector<engine::SoundVariation> variations;
  // Four variations with four voices each. The loop below stops each sound before it plays the
  // next, so they do not pile up.
  for (const char* name : {"a", "b", "c", "d"}) variations.push_back({.name = name, .clip = Tone(0.5f), .voices = 4});
  audio.Groups().AddGroup({.name = "fx", .variations = variations});
  engine::Transform& at = engine::GameObject::Create("Door").GetTransform();
  // The runtime is never stepped here, so only the play and the stop are timed, not a frame.
  for (auto _ : state) {
    // Keeps the compiler from dropping the otherwise unused result.
    benchmark::DoNotOptimize(audio.Groups().PlayAt("fx", at));
    audio.Groups().StopAt(at);
  }
}
BENCHMARK(BM_GroupPlayAndStop);

}  // namespace

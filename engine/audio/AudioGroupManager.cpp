/*
 * Plays sounds by group name and keeps a record of each voice it started, so that limits and stops
 * can work by group, variation or transform. A play request goes through Start, which drops ended
 * voices, has Choose pick a variation with room and hands its clip to the audio service. The
 * records hold names rather than pointers into the groups, so a group can be replaced without
 * leaving them dangling. Stops go through StopWhere, which ends a voice and its record together.
 * Volumes and muting are kept here and pushed to two buses by ApplyBuses.
 */
#include "engine/audio/AudioGroupManager.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundGroupFile.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// A template so that the const and the mutable lookup share one search; the pointer it returns is
// const when the states are.
template <class States>
auto* FindState(States& states, std::string_view name) {
  auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.group.name == name; });
  return it == states.end() ? nullptr : &*it;
}

}  // namespace

void AudioGroupManager::Load(const std::filesystem::path& file) {
  // Records match groups by name, so voices left from the old groups would count against the
  // limits of new variations with the same names.
  StopWhere([](const GroupVoice&) { return true; });
  groups_.clear();
  // Going through AddGroup means that when a name occurs twice, the later group replaces the
  // earlier one.
  for (SoundGroup& group : ReadSoundGroups(file, [this](std::string_view path) { return service_.LoadClip(path); }))
    AddGroup(std::move(group));
}

void AudioGroupManager::AddGroup(SoundGroup group) {
  if (GroupState* existing = Find(group.name)) {
    StopGroup(group.name);
    existing->group = std::move(group);
    // The old pick must not keep a new variation of the same name out of the first draw.
    existing->lastVariation.clear();
    return;
  }
  groups_.push_back({.group = std::move(group)});
}

// The pointer is good until groups_ next changes: adding a group may move the vector's elements,
// and Load clears them.
const SoundGroup* AudioGroupManager::FindGroup(std::string_view name) const {
  const GroupState* state = FindState(groups_, name);
  return state ? &state->group : nullptr;
}

AudioGroupManager::GroupState* AudioGroupManager::Find(std::string_view name) { return FindState(groups_, name); }

// The anchor is recorded even though the voice does not follow it, which is how StopAt also finds
// sounds that were merely placed.
std::optional<VoiceId> AudioGroupManager::PlayAt(std::string_view group, Transform& at, float volume,
                                                 std::string_view variation) {
  return Start(group, volume, variation, {.anchor = &at});
}

std::optional<VoiceId> AudioGroupManager::PlayFollowing(std::string_view group, Transform& target, float volume,
                                                        std::string_view variation) {
  return Start(group, volume, variation, {.anchor = &target, .follow = true});
}

std::optional<VoiceId> AudioGroupManager::Play(std::string_view group, float volume, std::string_view variation) {
  return Start(group, volume, variation, {});
}

std::optional<VoiceId> AudioGroupManager::Start(std::string_view group, float volume, std::string_view variation,
                                                VoicePlace place) {
  GroupState* state = Find(group);
  if (!state) {
    Report().Once().Warning("there is no sound group '{}'; it plays nothing", group);
    return std::nullopt;
  }
  // Busy counts records without asking the service, so ended voices have to go first or they would
  // still fill a variation's limit.
  Prune();
  const SoundVariation* chosen = Choose(*state, variation);
  // A variation without a clip was reported when its file failed to load.
  if (!chosen || !chosen->clip) return std::nullopt;
  const SoundGroup& def = state->group;
  // The three volumes multiply: a call at 0.5 in a group at 0.8 with a variation at 0.5 plays at
  // 0.2. A negative call volume counts as 0.
  const VoiceSettings settings{.volume = std::max(volume, 0.f) * def.volume * chosen->volume,
                               .pitch = chosen->pitch,
                               .loop = chosen->loop,
                               .spatial = def.spatial};
  auto id = service_.Play(*chosen->clip, settings, def.music ? AudioBus::Music : AudioBus::Effects, place,
                          {.group = def.name, .variation = chosen->name});
  if (!id) return std::nullopt;
  // Set once a voice exists, so a refused play does not change what the next draw leaves out.
  state->lastVariation = chosen->name;
  voices_.push_back({.id = *id, .group = def.name, .variation = chosen->name, .anchor = place.anchor});
  return id;
}

// Returns null when nothing may play. A variation asked for by name is not swapped for another
// when its voices are busy; without a name, the draw is among those that have a clip and a free
// voice.
const SoundVariation* AudioGroupManager::Choose(GroupState& state, std::string_view variation) {
  const SoundGroup& group = state.group;
  if (!variation.empty()) {
    auto it = std::find_if(group.variations.begin(), group.variations.end(),
                           [&](const SoundVariation& v) { return v.name == variation; });
    if (it == group.variations.end()) {
      Report().Once().Warning("sound group '{}' has no variation '{}'; it plays nothing", group.name, variation);
      return nullptr;
    }
    return Busy(group.name, it->name) < it->voices ? &*it : nullptr;
  }
  std::vector<const SoundVariation*> free;
  for (const SoundVariation& v : group.variations)
    if (v.clip && Busy(group.name, v.name) < v.voices) free.push_back(&v);
  if (group.variations.empty())
    Report().Once().Warning("sound group '{}' has no variations; it plays nothing", group.name);
  // Two steps on the same board in a row sound mechanical.
  if (free.size() > 1) std::erase_if(free, [&](const SoundVariation* v) { return v->name == state.lastVariation; });
  return free.empty() ? nullptr : free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

int AudioGroupManager::Busy(std::string_view group, std::string_view variation) const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const GroupVoice& v) {
    return v.group == group && v.variation == variation;
  }));
}

void AudioGroupManager::Prune() {
  std::erase_if(voices_, [this](const GroupVoice& v) { return service_.State(v.id) == VoiceState::Stopped; });
}

// Erasing the record here, rather than at the next Prune, frees the variation's voice at once.
template <class Match>
void AudioGroupManager::StopWhere(Match match) {
  std::erase_if(voices_, [&](const GroupVoice& v) {
    if (!match(v)) return false;
    service_.Stop(v.id);
    return true;
  });
}

void AudioGroupManager::StopGroup(std::string_view group) {
  StopWhere([&](const GroupVoice& v) { return v.group == group; });
}

void AudioGroupManager::StopAt(const Transform& at) {
  StopWhere([&](const GroupVoice& v) { return v.anchor == &at; });
}

void AudioGroupManager::StopGroupAt(std::string_view group, const Transform& at) {
  StopWhere([&](const GroupVoice& v) { return v.group == group && v.anchor == &at; });
}

bool AudioGroupManager::IsPlaying(std::string_view group) { return PlayingVoiceCount(group) > 0; }

// Adds up the limits, not what is sounding: variations with 2 and 3 voices give 5 even in silence.
// An unknown group gives 0.
int AudioGroupManager::VoiceCount(std::string_view group) const {
  const SoundGroup* found = FindGroup(group);
  if (!found) return 0;
  int voices = 0;
  for (const SoundVariation& v : found->variations) voices += v.voices;
  return voices;
}

// Paused voices still count, because Prune drops just the stopped ones.
int AudioGroupManager::PlayingVoiceCount(std::string_view group) {
  Prune();
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [&](const GroupVoice& v) { return v.group == group; }));
}

bool AudioGroupManager::AddVariation(std::string_view group, std::string variation, AudioClip clip, float volume,
                                     int voices) {
  GroupState* state = Find(group);
  if (!state) return Report().Fail(false, "there is no sound group '{}' to take the variation '{}'", group, variation);
  // Comes before the push, which moves from `variation`. It erases inside the group and not from
  // groups_, so `state` stays valid.
  RemoveVariation(group, variation);
  // Out-of-range arguments are pulled in rather than refused: volume 1.5 is stored as 1, and 0
  // voices as 1.
  state->group.variations.push_back({.name = std::move(variation),
                                     .clip = std::move(clip),
                                     .volume = Mathf::Clamp01(volume),
                                     .voices = std::max(voices, 1)});
  return true;
}

void AudioGroupManager::RemoveVariation(std::string_view group, std::string_view variation) {
  GroupState* state = Find(group);
  if (!state) return;
  StopWhere([&](const GroupVoice& v) { return v.group == group && v.variation == variation; });
  std::erase_if(state->group.variations, [&](const SoundVariation& v) { return v.name == variation; });
}

void AudioGroupManager::MuteEverything() {
  muted_ = true;
  ApplyBuses();
}

void AudioGroupManager::UnmuteEverything() {
  muted_ = false;
  ApplyBuses();
}

void AudioGroupManager::SetMasterVolume(float volume) {
  masterVolume_ = Mathf::Clamp01(volume);
  ApplyBuses();
}

void AudioGroupManager::SetPlaylistVolume(float volume) {
  playlistVolume_ = Mathf::Clamp01(volume);
  ApplyBuses();
}

// Muting is sent apart from the gains, so it leaves both stored volumes untouched and they may be
// changed while muted.
void AudioGroupManager::ApplyBuses() {
  service_.SetBusGain(AudioBus::Effects, masterVolume_);
  service_.SetBusGain(AudioBus::Music, playlistVolume_);
  service_.SetBusMuted(AudioBus::Effects, muted_);
  service_.SetBusMuted(AudioBus::Music, muted_);
}

}  // namespace engine

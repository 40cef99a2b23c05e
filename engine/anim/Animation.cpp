/*
 * Keeps a list of clip states and moves the playing ones forward once a frame, firing the events
 * passed and then posing the transform. Clips enter through Awake or AddClip, and Add keeps their
 * names unique, so a lookup by name has one answer. Play rewinds every other state before starting
 * its own, which is how at most one clip plays. Times are held as fractions of a clip's length and
 * turned into seconds in SetTime and GetTime.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::Awake() {
  if (clipSet.empty()) return;
  auto clips = AnimationAssets::Clips(clipSet);
  if (!clips) return Report(*this).Warning("the animation has no clips: '{}' cannot be read", clipSet);
  for (const auto& c : *clips) Add(c);
}

void Animation::OnEnable() {
  if (playAutomatically && !clip.empty()) Play();
}

void Animation::AddClip(AnimationClip added) { Add(std::make_shared<const AnimationClip>(std::move(added))); }

void Animation::Add(std::shared_ptr<const AnimationClip> shared) {
  // The whole state is replaced, time and playing flag included, so swapping a clip in mid-play
  // stops it.
  if (ClipState* existing = Find(shared->name)) {
    *existing = {std::move(shared)};
    return;
  }
  states_.push_back({std::move(shared)});
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
  const ClipState* state = Find(name);
  return state ? state->clip.get() : nullptr;
}

Animation::ClipState* Animation::Find(std::string_view name) {
  for (ClipState& s : states_)
    if (s.clip->name == name) return &s;
  return nullptr;
}

const Animation::ClipState* Animation::Find(std::string_view name) const {
  return const_cast<Animation*>(this)->Find(name);
}

Animation::ClipState* Animation::FindOrWarn(std::string_view name) {
  ClipState* state = Find(name);
  if (!state) Report(*this).Once().Warning("the animation has no clip '{}'", name);
  return state;
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(std::string_view name) {
  ClipState* state = FindOrWarn(name);
  if (!state) return false;
  for (ClipState& other : states_)
    if (&other != state) other.Rewind();
  state->playing = true;
  return true;
}

bool Animation::IsPlaying() const {
  for (const ClipState& s : states_)
    if (s.playing) return true;
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  const ClipState* state = Find(name);
  return state && state->playing;
}

void Animation::Stop() {
  for (ClipState& s : states_) s.Rewind();
}

void Animation::Stop(std::string_view name) {
  if (ClipState* state = Find(name)) state->Rewind();
}

// Half a second into a clip of effective length 2 is stored as 0.25. Setting fresh makes an event
// lying exactly there count on the next step.
void Animation::SetTime(std::string_view name, float seconds) {
  if (ClipState* state = FindOrWarn(name)) {
    state->time = static_cast<double>(seconds / state->clip->EffectiveLength());
    state->fresh = true;
  }
}

// A looping clip's time is not wrapped, so after 5 seconds of a 2-second loop this gives 5, not 1.
std::optional<float> Animation::GetTime(std::string_view name) const {
  const ClipState* state = Find(name);
  if (!state) return std::nullopt;
  return static_cast<float>(state->time) * state->clip->EffectiveLength();
}

void Animation::LateUpdate() {
  const float delta = Time::DeltaTime();
  // Goes by index because an event handler may add clips and reallocate the list, which would
  // break iterators.
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].playing) Advance(states_[i], delta);
}

void Animation::Advance(ClipState& state, float seconds) {
  const double from = state.time;
  const bool includeFrom = state.fresh;
  state.fresh = false;
  state.time += static_cast<double>(seconds / state.clip->EffectiveLength());
  // Copies: a handler may add clips (moving the states) or stop this one.
  const auto played = state.clip;
  const double to = state.time;
  // Rewinding comes before the events so that a handler can start the clip again without this step
  // undoing it. The pose still uses the saved end time.
  if (!played->loop && to >= 1.0) state.Rewind();
  played->FireEvents(GetGameObject(), from, to, includeFrom);
  played->Apply(GetTransform(), to);
}

}  // namespace engine

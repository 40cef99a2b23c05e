#pragma once
// Legacy clip playback: named clips, one playing at a time, on scaled time. Clips come from
// content/animations/NAME.json (the `clipSet` field, read in Awake) or from AddClip. A clip
// that does not loop stops at its end, leaving its last pose. Events and transform curves work
// as in the Animator's states.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animation final : public Component {
 public:
  std::string clipSet;            // the file's NAME
  std::string clip;               // the default clip
  bool playAutomatically = true;  // the default clip starts each time the component is enabled

  // Replaces a clip of the same name.
  void AddClip(AnimationClip added);
  const AnimationClip* GetClip(std::string_view name) const;
  int ClipCount() const { return static_cast<int>(states_.size()); }

  // Plays the default clip.
  bool Play();
  // Stops the others; a clip already playing goes on where it is. False (logged once) for an
  // unknown name.
  bool Play(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // Stopping rewinds.
  void Stop();
  void Stop(std::string_view name);
  // Seconds into a clip, playing or not (a clip started later begins there).
  void SetTime(std::string_view name, float seconds);
  std::optional<float> GetTime(std::string_view name) const;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct ClipState {
    std::shared_ptr<const AnimationClip> clip;
    double time = 0.0;  // normalised
    bool playing = false;
    bool fresh = true;  // its next step counts its start as passed

    void Rewind() { *this = {std::move(clip)}; }
  };

  void Add(std::shared_ptr<const AnimationClip> shared);
  ClipState* Find(std::string_view name);
  const ClipState* Find(std::string_view name) const;
  ClipState* FindOrWarn(std::string_view name);
  void Advance(ClipState& state, float seconds);

  std::vector<ClipState> states_;
};

}  // namespace engine

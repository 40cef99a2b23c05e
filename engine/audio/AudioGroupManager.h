#pragma once
// The audio-group manager: every sound of the game is a named group ("fx", "Enemy", "Menu"...)
// of one or more variations, played by name, in 3D at or following a transform or flat.
// Groups come from content/audio/groups.json (see SoundGroupFile.h); the custom voice adds
// a variation recorded at run time.
//
//   Audio::Groups().PlayAt("fx", player.GetTransform(), 0.45f, "tovi");
//
// Callers never need the result: a group or variation that does not exist is logged once
// and plays nothing, and a variation with all its voices busy plays nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Spatial.h"
#include "engine/audio/Voice.h"
#include "engine/core/Object.h"

namespace engine {

class AudioService;

struct SoundVariation {
  std::string name{};
  std::optional<AudioClip> clip{};  // nothing when its file would not load: it stays silent
  float volume = 1.f;
  float pitch = 1.f;
  int voices = 1;  // how many of it may sound at once
  bool loop = false;
};

struct SoundGroup {
  std::string name{};
  float volume = 1.f;
  bool music = false;  // follows the playlist volume instead of the master volume
  SpatialSettings spatial{.spatialBlend = 1.f, .minDistance = 1.f, .maxDistance = 30.f};
  std::vector<SoundVariation> variations{};
};

class AudioGroupManager {
 public:
  explicit AudioGroupManager(AudioService& service) : service_(service) {}

  // Replaces every group with those of a groups file; what cannot be read is logged and left out.
  void Load(const std::filesystem::path& file);
  // Adds a group or replaces the one of the same name (stopping its sounds).
  void AddGroup(SoundGroup group);
  const SoundGroup* FindGroup(std::string_view name) const;

  // An empty variation lets the group choose: any variation with a free voice, not the one
  // it played last when there is another.
  std::optional<VoiceId> PlayAt(std::string_view group, Transform& at, float volume = 1.f,
                                std::string_view variation = {});
  std::optional<VoiceId> PlayFollowing(std::string_view group, Transform& target, float volume = 1.f,
                                       std::string_view variation = {});
  // Flat: the same wherever the listener is.
  std::optional<VoiceId> Play(std::string_view group, float volume = 1.f, std::string_view variation = {});

  void StopGroup(std::string_view group);
  void StopAt(const Transform& at);
  void StopGroupAt(std::string_view group, const Transform& at);

  bool IsPlaying(std::string_view group);
  // The voices of all its variations together.
  int VoiceCount(std::string_view group) const;
  int PlayingVoiceCount(std::string_view group);

  // Replaces a variation of the same name. False, after logging why, for a group that does not exist.
  bool AddVariation(std::string_view group, std::string variation, AudioClip clip, float volume, int voices);
  // Stops its sounds; nothing happens for a variation that is not there.
  void RemoveVariation(std::string_view group, std::string_view variation);

  void MuteEverything();
  void UnmuteEverything();
  bool IsMuted() const { return muted_; }
  // Fractions from 0 to 1: the master volume scales every group but the music ones, which the
  // playlist volume scales.
  void SetMasterVolume(float volume);
  float MasterVolume() const { return masterVolume_; }
  void SetPlaylistVolume(float volume);
  float PlaylistVolume() const { return playlistVolume_; }

 private:
  struct GroupState {
    SoundGroup group{};
    std::string lastVariation{};
  };
  struct GroupVoice {
    VoiceId id = 0;
    std::string group{};
    std::string variation{};
    Ref<Transform> anchor{};
  };
  std::optional<VoiceId> Start(std::string_view group, float volume, std::string_view variation, VoicePlace place);
  GroupState* Find(std::string_view name);
  const SoundVariation* Choose(GroupState& state, std::string_view variation);
  int Busy(std::string_view group, std::string_view variation) const;
  // Forgets the voices that have ended.
  void Prune();
  template <class Match>
  void StopWhere(Match match);
  void ApplyBuses();

  AudioService& service_;
  std::vector<GroupState> groups_;
  std::vector<GroupVoice> voices_;
  bool muted_ = false;
  float masterVolume_ = 1.f;
  float playlistVolume_ = 1.f;
};

}  // namespace engine

#pragma once
// The sound groups file, content/audio/groups.json:
//
//   {"groups": {
//     "fx": {"volume": 1, "music": false,
//            "spatialBlend": 1, "minDistance": 1, "maxDistance": 30, "rolloff": "Linear",
//            "variations": {
//              "takeIt": {"clip": "audio/bag_pickup.ogg", "volume": 1, "pitch": 1, "voices": 2, "loop": false}}}}}
//
// Groups and variations keep the file's order. A group needs "variations" (it may be empty,
// for one filled at run time) and a variation needs "clip", a path in the content folder;
// everything else may be left out. A key that means nothing or a value out of range is logged
// with the file, the group and the variation, and that group or variation is left out; a
// file that is not JSON gives no groups.
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroupManager.h"

namespace engine {

using ClipLoader = std::function<std::optional<AudioClip>(std::string_view path)>;

std::vector<SoundGroup> ReadSoundGroups(const std::filesystem::path& file, const ClipLoader& loadClip);

}  // namespace engine

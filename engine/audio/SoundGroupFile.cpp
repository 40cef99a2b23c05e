/*
 * Turns the sound groups file into SoundGroup values. ReadSoundGroups checks the outer object and
 * passes each group to ReadGroup, which passes each variation to ReadVariation; both read their
 * keys through an Entry, whose checks log and return false, so the first failure ends the reading
 * of that group or variation. A bad variation costs only itself, while a bad key of the group
 * costs the whole group. Clips are loaded only for variations whose keys have all passed.
 */
#include "engine/audio/SoundGroupFile.h"

#include "engine/core/Report.h"

#include <fmt/format.h>
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FileLimit.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxVoices = 64;

// Reads the keys of one group or variation; a key left out keeps its default.
class Entry {
 public:
  // Keeps a reference, so the JSON object must outlive the entry; `where` heads each message.
  Entry(const Json& object, std::string where) : object_(object), where_(std::move(where)) {}

  // Stops at the first unknown key, so a misspelt "volum" is reported instead of quietly leaving
  // the default volume.
  bool Only(std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object_.items())
      if (std::find(known.begin(), known.end(), key) == known.end())
        return Fail(fmt::format("'{}' means nothing", key));
    return true;
  }

  // Both bounds are allowed. A missing key succeeds and leaves `out` alone, as in the other
  // optional readers. The range is checked on the double, before it narrows to float.
  bool Number(const char* key, float& out, float min, float max) {
    const Json* value = Find(key);
    if (!value) return true;
    if (!value->is_number() || value->get<double>() < min || value->get<double>() > max)
      return Fail(fmt::format("'{}' must be a number from {} to {}, not {}", key, min, max, value->dump()));
    out = value->get<float>();
    return true;
  }

  // A number written as 2.0 is a floating-point value in JSON parsing and is refused here. The
  // range is checked in 64 bits, so a huge number cannot wrap into it.
  bool Integer(const char* key, int& out, int min, int max) {
    const Json* value = Find(key);
    if (!value) return true;
    if (!value->is_number_integer() || value->get<int64_t>() < min || value->get<int64_t>() > max)
      return Fail(fmt::format("'{}' must be a whole number from {} to {}, not {}", key, min, max, value->dump()));
    out = value->get<int>();
    return true;
  }

  bool Bool(const char* key, bool& out) {
    const Json* value = Find(key);
    if (!value) return true;
    if (!value->is_boolean()) return Fail(fmt::format("'{}' must be true or false, not {}", key, value->dump()));
    out = value->get<bool>();
    return true;
  }

  bool Rolloff(const char* key, AudioRolloff& out) {
    const Json* value = Find(key);
    if (!value) return true;
    // The index of the name is the enum value, so "Linear" at index 1 gives AudioRolloff::Linear;
    // the two lists must keep the same order.
    for (size_t i = 0; i < kAudioRolloffNames.size(); ++i)
      if (value->is_string() && value->get<std::string>() == kAudioRolloffNames[i]) {
        out = static_cast<AudioRolloff>(i);
        return true;
      }
    return Fail(fmt::format("'{}' must be \"Logarithmic\" or \"Linear\", not {}", key, value->dump()));
  }

  // A key that must be there, holding a string or an object.
  const Json* Required(const char* key, bool object) {
    // The pointer returned leads into the entry's object and is null after a logged failure.
    const Json* value = Find(key);
    if (!value) {
      Fail(fmt::format("'{}' is missing", key));
      return nullptr;
    }
    if (object ? !value->is_object() : !value->is_string()) {
      Fail(fmt::format("'{}' must be {}, not {}", key, object ? "an object" : "a string", value->dump()));
      return nullptr;
    }
    return value;
  }

 private:
  const Json* Find(const char* key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  bool Fail(const std::string& what) const { return Report(where_).Fail(false, "{}; it is left out", what); }

  const Json& object_;
  std::string where_;
};

bool IsObject(const Json& json, const std::string& where) {
  if (json.is_object()) return true;
  return Report(where).Fail(false, "must be an object, not {}; it is left out", json.dump());
}

std::optional<SoundVariation> ReadVariation(const std::string& name, const Json& json, const std::string& where,
                                            const ClipLoader& loadClip) {
  if (!IsObject(json, where)) return std::nullopt;
  Entry entry(json, where);
  SoundVariation variation{.name = name};
  // Unknown keys are looked for first; when one is found, "clip" is not asked for and the null
  // pointer ends the reading below.
  const Json* clip =
      entry.Only({"clip", "volume", "pitch", "voices", "loop"}) ? entry.Required("clip", false) : nullptr;
  if (!clip || !entry.Number("volume", variation.volume, 0.f, 1.f) ||
      !entry.Number("pitch", variation.pitch, 0.05f, 4.f) ||
      !entry.Integer("voices", variation.voices, 1, kMaxVoices) || !entry.Bool("loop", variation.loop))
    return std::nullopt;
  // The variation is kept whatever the loader gives back, so a clip that cannot be loaded does not
  // remove it.
  variation.clip = loadClip(clip->get<std::string>());
  return variation;
}

std::optional<SoundGroup> ReadGroup(const std::string& name, const Json& json, const std::string& where,
                                    const ClipLoader& loadClip) {
  if (!IsObject(json, where)) return std::nullopt;
  Entry entry(json, where);
  SoundGroup group{.name = name};
  // A reference, so the values read below land in the group itself.
  SpatialSettings& spatial = group.spatial;
  const Json* variations =
      entry.Only({"volume", "music", "spatialBlend", "minDistance", "maxDistance", "rolloff", "variations"})
          ? entry.Required("variations", true)
          : nullptr;
  // "minDistance" must be read before "maxDistance", as it is the lower bound of it: with a
  // minDistance of 5, a maxDistance of 3 is refused. If minDistance is left out, its default of 1
  // is the bound.
  if (!variations || !entry.Number("volume", group.volume, 0.f, 1.f) || !entry.Bool("music", group.music) ||
      !entry.Number("spatialBlend", spatial.spatialBlend, 0.f, 1.f) ||
      !entry.Number("minDistance", spatial.minDistance, 0.f, 10000.f) ||
      !entry.Number("maxDistance", spatial.maxDistance, spatial.minDistance, 10000.f) ||
      !entry.Rolloff("rolloff", spatial.rolloff))
    return std::nullopt;
  for (const auto& [variationName, variation] : variations->items())
    if (auto read =
            ReadVariation(variationName, variation, fmt::format("{} variation '{}'", where, variationName), loadClip))
      group.variations.push_back(std::move(*read));
  return group;
}

}  // namespace

std::vector<SoundGroup> ReadSoundGroups(const std::filesystem::path& file, const ClipLoader& loadClip) {
  std::string error;
  const auto text = ReadFileWithin(file, {"a sound group file", 4 * kMebibyte}, error);
  if (!text) return Report(file.string()).Fail(std::vector<SoundGroup>{}, "{}; there are no sound groups", error);
  // The last argument turns exceptions off; text that is not JSON gives a discarded value, which
  // is not an object and so fails the check below.
  const Json json = Json::parse(*text, nullptr, false);
  const auto groups = json.is_object() ? json.find("groups") : json.end();
  // A size of one, with "groups" found, means that no other key stands beside it.
  if (json.is_discarded() || groups == json.end() || !groups->is_object() || json.size() != 1) {
    return Report(file.string())
        .Fail(std::vector<SoundGroup>{}, "is not an object holding only \"groups\"; there are no sound groups");
  }
  std::vector<SoundGroup> read;
  for (const auto& [name, group] : groups->items())
    if (auto one = ReadGroup(name, group, fmt::format("{}: group '{}'", file.string(), name), loadClip))
      read.push_back(std::move(*one));
  return read;
}

}  // namespace engine

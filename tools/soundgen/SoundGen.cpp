// soundgen OUTPUT_FOLDER: writes the game's sounds into the folder as small mono OGG Vorbis
// files. Everything is synthesised from fixed seeds, so every build writes the same sounds
// (only the OGG stream serial numbers differ).
#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/soundgen/Sounds.h"

namespace {

using soundgen::Samples;

// libsndfile's Vorbis quality, 0 to 1: low, as they must stay small.
constexpr double kQuality = 0.25;

// One output file: its name inside the output folder, the generator that makes it and the level it
// is written at. A plain function pointer is enough because the generators take no arguments and
// seed their own noise, so rows can be reordered without changing a sound.
struct Sound {
  const char* file;
  Samples (*make)();
  // Highest absolute sample after scaling, where 1 is full scale. It sets the final level whatever
  // the generator returned: the map music and ambience arrive unscaled, and menu music already
  // scaled to 0.5 is left at 0.5.
  float peak;
};

// The names content/audio/groups.json and the scenes give them.
constexpr Sound kSounds[] = {
    {"footstep.ogg", soundgen::Footstep, 0.8f},
    {"bag_pickup.ogg", soundgen::BagPickup, 0.7f},
    {"door_creak.ogg", soundgen::DoorCreak, 0.8f},
    {"cupboard_open.ogg", soundgen::CupboardOpen, 0.8f},
    {"heartbeat.ogg", soundgen::Heartbeat, 0.9f},
    {"typewriter.ogg", soundgen::Typewriter, 0.6f},
    {"piano.ogg", soundgen::PianoCluster, 0.7f},
    {"breath.ogg", soundgen::Breath, 0.5f},
    {"moan.ogg", soundgen::KrasueMoan, 0.7f},
    {"chat_moan.ogg", soundgen::ChatMoan, 0.7f},
    {"charlie_giggle.ogg", soundgen::CharlieGiggle, 0.6f},
    {"chat_giggle.ogg", soundgen::ChatGiggle, 0.6f},
    {"dog_growl.ogg", soundgen::DogGrowl, 0.7f},
    {"witch_cackle.ogg", soundgen::WitchCackle, 0.6f},
    {"scream.ogg", soundgen::KrasueScream, 0.6f},
    {"charlie_scream.ogg", soundgen::CharlieScream, 0.6f},
    {"dog_eat.ogg", soundgen::DogEat, 0.7f},
    {"dog_attack.ogg", soundgen::DogAttack, 0.7f},
    {"meat_collect.ogg", soundgen::MeatCollect, 0.7f},
    {"meat_throw.ogg", soundgen::MeatThrow, 0.7f},
    {"tovi.ogg", soundgen::ToviChime, 0.6f},
    {"gulp.ogg", soundgen::Gulp, 0.7f},
    {"pumpkin_run.ogg", soundgen::PumpkinRun, 0.6f},
    {"pumpkin_sit.ogg", soundgen::PumpkinSit, 0.5f},
    {"menu_music.ogg", soundgen::MenuMusic, 0.5f},
    {"mansion_music.ogg", soundgen::MansionMusic, 0.35f},
    {"hospital_music.ogg", soundgen::HospitalMusic, 0.35f},
    {"hospitalv2_music.ogg", soundgen::HospitalV2Music, 0.35f},
    {"newhospital_music.ogg", soundgen::NewHospitalMusic, 0.35f},
    {"monsterhospital_music.ogg", soundgen::MonsterHospitalMusic, 0.35f},
    {"school_music.ogg", soundgen::SchoolMusic, 0.35f},
    {"schoolv2_music.ogg", soundgen::SchoolV2Music, 0.35f},
    {"prison_music.ogg", soundgen::PrisonMusic, 0.35f},
    {"metro_music.ogg", soundgen::MetroMusic, 0.35f},
    {"factory_music.ogg", soundgen::FactoryMusic, 0.35f},
    {"forest_music.ogg", soundgen::ForestMusic, 0.35f},
    {"desertedforest_music.ogg", soundgen::DesertedForestMusic, 0.35f},
    {"oldvillage_music.ogg", soundgen::OldVillageMusic, 0.35f},
    {"skullsvillage_music.ogg", soundgen::SkullsVillageMusic, 0.35f},
    {"castle_music.ogg", soundgen::CastleMusic, 0.35f},
    {"military_music.ogg", soundgen::MilitaryMusic, 0.35f},
    {"oldcity_music.ogg", soundgen::OldCityMusic, 0.35f},
    {"house_ambience.ogg", soundgen::HouseAmbience, 0.3f},
    {"ward_ambience.ogg", soundgen::WardAmbience, 0.3f},
    {"halls_ambience.ogg", soundgen::HallsAmbience, 0.3f},
    {"cells_ambience.ogg", soundgen::CellsAmbience, 0.3f},
    {"tunnel_ambience.ogg", soundgen::TunnelAmbience, 0.3f},
    {"machines_ambience.ogg", soundgen::MachinesAmbience, 0.3f},
    {"woods_ambience.ogg", soundgen::WoodsAmbience, 0.3f},
    {"fire_ambience.ogg", soundgen::FireAmbience, 0.3f},
    {"keep_ambience.ogg", soundgen::KeepAmbience, 0.3f},
    {"camp_ambience.ogg", soundgen::CampAmbience, 0.3f},
    {"street_ambience.ogg", soundgen::StreetAmbience, 0.3f},
};

// Takes the samples by value because it rescales them in place. Returns false when the file can't
// be opened or takes fewer frames than it was given.
bool Write(const std::filesystem::path& file, Samples samples, float peak) {
  soundgen::Normalise(samples, peak);
  // Zeroed first, so the fields not set below hold no stray values when libsndfile reads them. The
  // format joins a container (OGG) with a codec (Vorbis).
  SF_INFO info{};
  info.samplerate = soundgen::kRate;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* out = sf_open(file.string().c_str(), SFM_WRITE, &info);
  if (!out) {
    // With no handle to ask, a null argument makes libsndfile describe the last failed open.
    std::fprintf(stderr, "soundgen: cannot write %s: %s\n", file.string().c_str(), sf_strerror(nullptr));
    return false;
  }
  // The command takes a pointer to a double and its size, so the constant is copied into a
  // variable. It has to come before the first write, since the encoder is set up by then.
  double quality = kQuality;
  sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
  // With one channel a frame is a single sample, so the vector's size is the frame count.
  const auto frames = static_cast<sf_count_t>(samples.size());
  const bool written = sf_writef_float(out, samples.data(), frames) == frames;
  // Closing also flushes the end of the stream, so it happens whether or not the write was
  // complete.
  sf_close(out);
  return written;
}

}  // namespace

// Exits with 2 for wrong arguments, 1 if at least one sound failed and 0 when all were written, so
// a build step can rely on the code.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  // The error_code overload reports failure without throwing. A folder that couldn't be made shows
  // up below, as files that won't open.
  std::filesystem::create_directories(folder, ec);
  bool ok = true;
  // `&=` doesn't short-circuit as `&&` would: after one failure the remaining sounds are still
  // made and written, and `ok` stays false.
  for (const Sound& sound : kSounds) ok &= Write(folder / sound.file, sound.make(), sound.peak);
  return ok ? 0 : 1;
}

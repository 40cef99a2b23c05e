// Sound files (Ogg Vorbis, WAV and whatever else libsndfile opens), decoded into a clip.
#include "engine/audio/AudioClip.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::Quiet(), true);
  (void)quiet;
  fuzz::ClearScratch();
  (void)engine::AudioClip::LoadFile(fuzz::PutFile("sound.ogg", {data, size}));
  return 0;
}

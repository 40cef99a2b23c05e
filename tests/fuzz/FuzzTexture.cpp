// Pictures (PNG) of the content folder and of the player's custom monster face.
#include "engine/render/Texture2D.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::Quiet(), true);
  (void)quiet;
  if (auto texture = engine::Texture2D::Decode({data, size}, "fuzz.png")) (void)texture->Width();
  return 0;
}

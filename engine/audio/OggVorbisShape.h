#pragma once
// The shape of an Ogg Vorbis file read from its pages alone: the identification header for the
// channels and the rate, the last complete page's granule position for the length. Opening the
// file through the codec instead builds its codebooks, which costs a headless start more than
// everything else it does with sounds.
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct SoundShape {
  int channels = 0;
  int frequency = 0;
  int64_t frames = 0;
};

// Nothing when the bytes are not a plain Ogg Vorbis stream this can read with certainty (another
// format, a damaged first page, no page that ends a packet); the caller then asks the codec.
std::optional<SoundShape> ReadOggVorbisShape(std::span<const uint8_t> bytes);

}  // namespace engine

/*
 * Walks the Ogg pages from the start of the bytes, taking channels and rate from the first packet
 * and the length from the last granule position that counts. PageAt checks the bounds of one page,
 * and ReadOggVorbisShape gives nothing once the stream leaves the plain single-stream case.
 */
#include "engine/audio/OggVorbisShape.h"

#include <cstring>

namespace engine {

namespace {

constexpr size_t kPageHeader = 27;
constexpr uint8_t kFirstPage = 0x02;
constexpr size_t kIdentificationPacket = 30;
// A granule position with all bits set marks a page on which no packet ends, so it says nothing
// about the length.
constexpr uint64_t kNoPacketEnds = ~uint64_t{0};

// Goes from the highest byte down, so the bytes 44 AC 00 00 give 0xAC44, which is 44100.
uint64_t Little(std::span<const uint8_t> bytes, size_t at, int count) {
  uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<size_t>(i)];
  return value;
}

struct Page {
  uint8_t flags = 0;
  uint64_t granule = 0;
  uint32_t serial = 0;
  size_t body = 0;  // where its packets start
  size_t bodyBytes = 0;
  size_t end = 0;
};

// The page at `at`, when the whole of it lies within the bytes.
std::optional<Page> PageAt(std::span<const uint8_t> bytes, size_t at) {
  // `at` must not exceed the size, or the unsigned subtraction wraps; a page's `end` keeps to
  // that.
  if (bytes.size() - at < kPageHeader || std::memcmp(bytes.data() + at, "OggS", 4) != 0 || bytes[at + 4] != 0)
    return std::nullopt;
  const size_t segments = bytes[at + 26];
  if (bytes.size() - at - kPageHeader < segments) return std::nullopt;
  Page page{.flags = bytes[at + 5],
            .granule = Little(bytes, at + 6, 8),
            .serial = static_cast<uint32_t>(Little(bytes, at + 14, 4)),
            .body = at + kPageHeader + segments};
  // The segment table holds the lengths: entries 255, 255 and 10 make a body of 520 bytes.
  for (size_t i = 0; i < segments; ++i) page.bodyBytes += bytes[at + kPageHeader + i];
  if (bytes.size() - page.body < page.bodyBytes) return std::nullopt;
  page.end = page.body + page.bodyBytes;
  return page;
}

}  // namespace

std::optional<SoundShape> ReadOggVorbisShape(std::span<const uint8_t> bytes) {
  const auto first = PageAt(bytes, 0);
  if (!first || !(first->flags & kFirstPage) || first->bodyBytes < kIdentificationPacket) return std::nullopt;
  const auto id = bytes.subspan(first->body, kIdentificationPacket);
  if (id[0] != 1 || std::memcmp(id.data() + 1, "vorbis", 6) != 0 || Little(id, 7, 4) != 0) return std::nullopt;
  SoundShape shape{.channels = id[11], .frequency = static_cast<int>(Little(id, 12, 4))};

  // Pages of the stream from the first on; a cut-off file ends at its last whole page.
  uint64_t lastGranule = kNoPacketEnds;
  // A page takes at least its 27 header bytes, so the walk moves forward and ends.
  for (auto page = first; page; page = PageAt(bytes, page->end)) {
    if (page->serial != first->serial) return std::nullopt;  // chained or multiplexed: the codec knows
    if (page->granule != kNoPacketEnds) lastGranule = page->granule;
  }
  if (lastGranule == kNoPacketEnds || lastGranule > uint64_t{INT64_MAX}) return std::nullopt;
  shape.frames = static_cast<int64_t>(lastGranule);
  return shape;
}

}  // namespace engine

/*
 * Turns a list of one element type into a block of bytes and back. Encoding builds the payload and
 * a 16-byte preamble, hashes the two together and puts the hash between them. Decoding checks the
 * magic, header length, version, payload size and checksum, in that order, before it reads an
 * item. Items still checks its bounds, because a matching checksum does not show that the count
 * fits the payload.
 */
#include "engine/storage/SaveList.h"

#include <sodium.h>

#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/storage/ObscuredKey.h"

namespace engine {

namespace {

// Ints and floats are stored as 32-bit words through bit_cast, which needs types of equal size.
static_assert(sizeof(int) == 4 && sizeof(float) == 4);

constexpr std::string_view kMagic = "HRSV";
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kPreambleSize = 16;  // the bytes the checksum covers besides the payload
constexpr std::size_t kChecksumSize = 16;
constexpr std::size_t kHeaderSize = kPreambleSize + kChecksumSize;

// These numbers are stored in the files, so changing or reusing one would make existing lists read
// as another type.
enum class ElementType : std::uint8_t { Bool = 1, Int = 2, Float = 3, String = 4 };

void PutU32(std::string& out, std::uint32_t value) {
  // Shifting puts the lowest byte first on any machine: 0x01020304 is stored as 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The caller must make sure that at + 3 lies inside `bytes`. The cast matters where char is
  // signed: byte 0xff would otherwise widen to 0xffffffff and overwrite the bytes already
  // gathered.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::array<unsigned char, kChecksumSize> Checksum(std::string_view preamble, std::string_view payload) {
  EnsureSodium();
  std::array<unsigned char, kChecksumSize> sum{};
  crypto_generichash_state state;
  // No key is used. BLAKE2b mixes the output length into its start state, so another kChecksumSize
  // gives a different hash, not a shorter piece of this one.
  crypto_generichash_init(&state, nullptr, 0, sum.size());
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(preamble.data()), preamble.size());
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(payload.data()), payload.size());
  crypto_generichash_final(&state, sum.data(), sum.size());
  return sum;
}

template <class T>
constexpr ElementType TypeOf() {
  if constexpr (std::is_same_v<T, bool>) return ElementType::Bool;
  if constexpr (std::is_same_v<T, int>) return ElementType::Int;
  if constexpr (std::is_same_v<T, float>) return ElementType::Float;
  return ElementType::String;
}

template <class T>
std::string Payload(const std::vector<T>& items) {
  std::string payload;
  for (const auto& item : items) {
    if constexpr (std::is_same_v<T, bool>) {
      payload.push_back(item ? 1 : 0);
    } else if constexpr (std::is_same_v<T, std::string>) {
      // The length counts bytes, not characters: "hi" becomes 02 00 00 00 68 69.
      PutU32(payload, static_cast<std::uint32_t>(item.size()));
      payload += item;
    } else {
      PutU32(payload, std::bit_cast<std::uint32_t>(item));
    }
  }
  return payload;
}

// Nothing when the payload does not hold exactly `count` items.
template <class T>
std::optional<std::vector<T>> Items(std::string_view payload, std::uint32_t count) {
  std::vector<T> items;
  std::size_t at = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    if constexpr (std::is_same_v<T, bool>) {
      if (at >= payload.size() || static_cast<unsigned char>(payload[at]) > 1) return std::nullopt;
      items.push_back(payload[at++] == 1);
    } else {
      // `at` never passes the end, so this subtraction cannot wrap below zero.
      if (payload.size() - at < 4) return std::nullopt;
      std::uint32_t word = GetU32(payload, at);
      at += 4;
      if constexpr (std::is_same_v<T, std::string>) {
        // Compared with the bytes that remain, so even a length of 4294967295 cannot overflow the
        // sum of offset and length.
        if (payload.size() - at < word) return std::nullopt;
        items.emplace_back(payload.substr(at, word));
        at += word;
      } else {
        items.push_back(std::bit_cast<T>(word));
      }
    }
  }
  // Bytes left over mean that the count is too small: a count of 2 with 12 bytes of ints stops at
  // 8 and is refused.
  if (at != payload.size()) return std::nullopt;
  return items;
}

}  // namespace

std::string EncodeSaveList(const SaveList& list) {
  return std::visit(
      [](const auto& items) {
        using T = typename std::decay_t<decltype(items)>::value_type;
        const std::string payload = Payload(items);
        std::string out(kMagic);
        out.push_back(static_cast<char>(kVersion & 0xff));
        out.push_back(static_cast<char>(kVersion >> 8));
        out.push_back(static_cast<char>(TypeOf<T>()));
        out.push_back(0);
        PutU32(out, static_cast<std::uint32_t>(items.size()));
        PutU32(out, static_cast<std::uint32_t>(payload.size()));
        // `out` holds exactly 4 + 2 + 1 + 1 + 4 + 4 = 16 bytes here. The decoder hashes the first
        // kPreambleSize bytes, so a field added above has to change that constant and the offsets
        // in DecodeSaveList.
        auto sum = Checksum(out, payload);
        out.append(reinterpret_cast<const char*>(sum.data()), sum.size());
        return out + payload;
      },
      list);
}

DecodedSaveList DecodeSaveList(std::string_view bytes) {
  if (bytes.size() < kMagic.size() || bytes.substr(0, kMagic.size()) != kMagic) return {{}, "not a save file"};
  // Past this line the fixed header offsets can be read without further checks.
  if (bytes.size() < kHeaderSize) return {{}, "truncated in its header"};
  const std::uint16_t version = static_cast<unsigned char>(bytes[4]) | (static_cast<unsigned char>(bytes[5]) << 8);
  if (version != kVersion) return {{}, "format version " + std::to_string(version) + " is unknown"};
  const std::uint32_t count = GetU32(bytes, 8);
  const std::uint32_t payloadSize = GetU32(bytes, 12);
  const std::string_view payload = bytes.substr(kHeaderSize);
  // The size must match exactly, so a cut file is named as such and no byte after the payload goes
  // unnoticed.
  if (payload.size() < payloadSize) return {{}, "truncated"};
  if (payload.size() > payloadSize) return {{}, "longer than its header says"};
  auto sum = Checksum(bytes.substr(0, kPreambleSize), payload);
  if (std::memcmp(sum.data(), bytes.data() + kPreambleSize, kChecksumSize) != 0) return {{}, "checksum mismatch"};

  std::optional<SaveList> list;
  switch (static_cast<ElementType>(bytes[6])) {
    case ElementType::Bool: list = Items<bool>(payload, count); break;
    case ElementType::Int: list = Items<int>(payload, count); break;
    case ElementType::Float: list = Items<float>(payload, count); break;
    case ElementType::String: list = Items<std::string>(payload, count); break;
    default: return {{}, "unknown element type " + std::to_string(static_cast<unsigned char>(bytes[6]))};
  }
  // An empty result from Items leaves `list` empty, whichever type was chosen.
  if (!list) return {{}, "items do not match the header"};
  return {std::move(list), {}};
}

}  // namespace engine

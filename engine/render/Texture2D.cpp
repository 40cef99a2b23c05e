/*
 * Turns files, encoded bytes or raw pixels into RGBA pictures. LoadFile checks the size on disk,
 * reads the whole file and hands it to Decode, which checks the header before unpacking;
 * FromPixels takes pixels that are ready. The private constructor checks nothing, so each of these
 * has to settle the sizes before calling it.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Report.h"

#include <spdlog/spdlog.h>
#include <stb_image.h>

#include <fstream>
#include <limits>
#include <memory>

namespace engine {

namespace {

constexpr int kChannels = 4;
// A picture of the largest size kept without compression is a little over 64 MiB.
constexpr std::uintmax_t kMaxFileBytes = 80u << 20;

// stb_image allocates the pixels, so they have to go back through its own free function; as a
// deleter this happens on every way out of Decode.
struct StbiFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

std::optional<Texture2D> Texture2D::FromPixels(int width, int height, std::vector<uint8_t> pixels) {
  // The sides are checked first, which keeps the product at or below 4096 * 4096 * 4 = 67,108,864.
  // A 2x2 picture must bring exactly 16 bytes.
  if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels) {
    return Report().Fail(std::nullopt, "a picture of {}x{} cannot hold {} bytes of pixels", width, height,
                         pixels.size());
  }
  return Texture2D(width, height, std::move(pixels));
}

std::optional<Texture2D> Texture2D::LoadFile(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing file is only logged as information, unlike the failures below. An error during the
  // check also gives false and counts as missing.
  if (!std::filesystem::exists(file, ec)) {
    spdlog::info("no picture at '{}'", file.string());
    return std::nullopt;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return Report().Fail(std::nullopt, "cannot read the picture '{}': {}", file.string(), ec.message());
  if (size > kMaxFileBytes)
    return Report().Fail(std::nullopt, "the picture '{}' is {} bytes, more than any picture the game takes",
                         file.string(), size);
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  // An empty file gets past this, since reading 0 bytes succeeds; Decode then refuses it.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return Report().Fail(std::nullopt, "cannot read the picture '{}'", file.string());
  }
  return Decode(bytes, file.string());
}

std::optional<Texture2D> Texture2D::Decode(std::span<const uint8_t> bytes, std::string_view what) {
  if (bytes.empty()) return Report().Fail(std::nullopt, "the picture '{}' is empty", what);
  // stb_image takes the length as an int, so the cast below must not overflow.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return Report().Fail(std::nullopt, "the picture '{}' is too large to decode", what);
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // The header alone, so that an oversized picture is refused before it is unpacked.
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
    return Report().Fail(std::nullopt, "the picture '{}' cannot be decoded: {}", what, stbi_failure_reason());
  if (width > kMaxSize || height > kMaxSize)
    return Report().Fail(std::nullopt, "the picture '{}' is {}x{}, larger than {}x{}", what, width, height, kMaxSize,
                         kMaxSize);
  // Asking for 4 channels makes stb_image convert grey and RGB pictures. `channels` still receives
  // the file's own count, so the size below is worked out from kChannels.
  std::unique_ptr<stbi_uc, StbiFree> decoded(
      stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, kChannels));
  if (!decoded)
    return Report().Fail(std::nullopt, "the picture '{}' is damaged or cut short ({})", what, stbi_failure_reason());
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
  return Texture2D(width, height, std::vector<uint8_t>(decoded.get(), decoded.get() + count));
}

}  // namespace engine

#pragma once
// A picture in main memory, RGBA with 8 bits a channel, rows from the top. The renderer
// uploads it; nothing here touches the graphics device.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };

class Texture2D {
 public:
  // Larger pictures are refused: no device the game targets takes them.
  static constexpr int kMaxSize = 4096;

  // Nothing, after logging why, for a missing, unreadable or undecodable file or one larger
  // than kMaxSize on a side.
  static std::optional<Texture2D> LoadFile(const std::filesystem::path& file);
  // The bytes of a PNG, JPEG, BMP, TGA or GIF file; `what` names it in the log.
  static std::optional<Texture2D> Decode(std::span<const uint8_t> bytes, std::string_view what);
  // Pixels made in memory (a glyph atlas, a generated picture): width * height * 4 bytes, sides
  // from 1 to kMaxSize; anything else is logged and refused.
  static std::optional<Texture2D> FromPixels(int width, int height, std::vector<uint8_t> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::span<const uint8_t> Pixels() const { return pixels_; }
  FilterMode GetFilterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }

 private:
  Texture2D(int width, int height, std::vector<uint8_t> pixels);

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;  // width_ * height_ * 4
  FilterMode filterMode_ = FilterMode::Bilinear;
};

}  // namespace engine

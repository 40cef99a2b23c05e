#pragma once
// Where the custom monster's face picture lives, how it lies on the mask, and the reading and
// writing of the picture. The picture is the file "tovis_custom_mask.png" of the data folder;
// the way it lies on the mask lasts for the run.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

// How the picture lies on the mask: its centre shifted by the translation (each within 0 to
// 1), and the part of it shown across the mask (1 shows it once).
struct UVConfig {
  float xTrans = 0.f;
  float yTrans = 0.f;
  float xScale = 0.f;
  float yScale = 0.f;

  void Set(float x, float y, float xS, float yS);
  // Scaling zooms about the picture's centre, and the shift moves the centre.
  engine::Vector2 GetOffset() const { return {xTrans - xScale / 2.f + 0.5f, yTrans - yScale / 2.f + 0.5f}; }
  engine::Vector2 GetScale() const { return {xScale, yScale}; }
};

class CustomKrasueSettings {
 public:
  static constexpr const char* filename = "tovis_custom_mask.png";
  // The texture name under which materials draw the face picture.
  static constexpr const char* kTextureName = "CustomKrasueMask";
  static constexpr std::uintmax_t kMaxPictureBytes = 16u << 20;
  static constexpr int kMaxPictureSide = 4096;

  static inline UVConfig TextureUVConfig{};

  CustomKrasueSettings() = delete;

  // The mask file in the data folder; empty when the run has none.
  static std::filesystem::path Path();

  // A face picture the player chose: a PNG or JPEG file of at most 16 MB and 4096 x 4096
  // pixels. Nothing when it is not, with what to tell the player in `error`.
  static std::optional<engine::Texture2D> ReadPicture(const std::filesystem::path& file, std::string& error);
  // The stored mask picture; nothing when there is none (or it cannot be read, which is logged).
  static std::optional<engine::Texture2D> LoadMask();
  // Writes `picture` as the mask file, whole or not at all. The reason on failure.
  static std::optional<std::string> SaveMask(const engine::Texture2D& picture);
};

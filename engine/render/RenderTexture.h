#pragma once
// A picture that cameras draw into, described here and stored by the renderer. A material
// shows it by its name (Material::SetMainTexture(texture->Name())).
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture {
 public:
  // Sizes below 1 pixel are raised to 1; depth is the depth buffer's bits (0, 16 or 24).
  RenderTexture(int width, int height, int depthBits = 24);

  static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
  }

  // Unique in the run: "RenderTexture 3".
  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int DepthBits() const { return depthBits_; }
  FilterMode GetFilterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }

  // Frees the renderer's storage; drawing into it again makes it anew.
  void Release() { released_ = true; }
  bool IsReleased() const { return released_; }
  void MarkInUse() { released_ = false; }

 private:
  std::string name_;
  int width_ = 1;
  int height_ = 1;
  int depthBits_ = 24;
  FilterMode filterMode_ = FilterMode::Bilinear;
  bool released_ = false;
};

}  // namespace engine

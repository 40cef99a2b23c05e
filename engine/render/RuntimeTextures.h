#pragma once
// Pictures that the game makes or loads while it runs (a player's own photo), drawn by any
// material that names them like a texture file. A name given here hides a file of that name.
//
//   RuntimeTextures::Set("PlayerFace", *Texture2D::LoadFile(photo));
//   mask.SetMainTexture("PlayerFace");
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace engine {

class RuntimeTextures {
 public:
  RuntimeTextures() = delete;

  // Replaces the picture of that name; renderers upload the new one at their next draw.
  static void Set(std::string name, Texture2D picture);
  static void Remove(std::string_view name);
  // Every picture gone, as at start-up.
  static void Clear();
  static std::shared_ptr<const Texture2D> Find(std::string_view name);
};

}  // namespace engine

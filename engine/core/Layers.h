#pragma once
// The 32 object layers and their names. Scene files give layers by name; masks select layers
// for casts and cameras.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kCount = 32;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Unknown names are logged and add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names one of the game's layers. False (and logged) for a built-in or out-of-range index,
  // an empty name, or a name another layer has; naming a layer again the same way is fine.
  static bool Define(int layer, std::string name);
};

}  // namespace engine

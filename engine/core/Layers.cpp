/*
 * Keeps one table of layer names and turns names into indices and masks. The built-in names fill
 * it at first use, and Define adds the game's own. Define refuses a name that another layer holds,
 * so a look-up has a single answer.
 */
#include "engine/core/Layers.h"

#include "engine/core/Report.h"

#include <array>

namespace engine {

namespace {

// The empty entry leaves layer 3 open to Define, while the named ones are refused.
constexpr std::array<std::string_view, 6> kBuiltIn = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

std::array<std::string, LayerMask::kCount>& Names() {
  static std::array<std::string, LayerMask::kCount> names = [] {
    std::array<std::string, LayerMask::kCount> n;
    for (size_t i = 0; i < kBuiltIn.size(); ++i) n[i] = kBuiltIn[i];
    return n;
  }();
  return names;
}

bool IsBuiltIn(int layer) { return layer >= 0 && layer < static_cast<int>(kBuiltIn.size()) && !kBuiltIn[layer].empty(); }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so without this test an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      Report("layer mask").Warning("there is no layer named '{}'", name);
      continue;
    }
    // Unsigned, so layer 31 can be shifted too; "Default" and "Water" give 1 | 16 = 17.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

bool LayerMask::Define(int layer, std::string name) {
  if (layer < 0 || layer >= kCount || IsBuiltIn(layer)) {
    return Report().Fail(false, "layer {} cannot be given a name", layer);
  }
  if (name.empty()) {
    return Report().Fail(false, "layer {} cannot have an empty name", layer);
  }
  auto& names = Names();
  int existing = NameToLayer(name);
  if (existing == layer) return true;
  if (existing >= 0 || !names[layer].empty()) {
    return Report().Fail(false, "cannot name layer {} '{}': layer {} is '{}'", layer, name,
                         existing >= 0 ? existing : layer, existing >= 0 ? name : names[layer]);
  }
  names[layer] = std::move(name);
  return true;
}

}  // namespace engine

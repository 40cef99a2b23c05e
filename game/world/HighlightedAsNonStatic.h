#pragma once
// Marks a prop whose highlight needs a material of its own; it keeps the one it had.
#include <string>

#include "engine/core/Component.h"

class HighlightedAsNonStatic : public engine::Component {
 public:
  std::string originalMaterial;  // a material file's name
};

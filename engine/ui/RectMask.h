#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips its object's children to its rectangle: outside it they are neither drawn nor hit, so
// the pages of a scroll view off to the side never take a press meant for what is under them.
class RectMask final : public Component {};

}  // namespace engine

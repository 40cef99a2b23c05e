#pragma once
// Marks an object that only the touch build shows. This is the touch build, so the object
// stays as it is; the marker lets scenes say so the same way for every platform.
#include "engine/core/Component.h"

class MobileOnly : public engine::Component {};

#pragma once
// Marks the root of a blood effect.
#include "engine/core/Component.h"

class blood : public engine::Component {};

#pragma once
// Marks an object for checking navigation destinations while designing a level.
#include "engine/core/Component.h"

class TestNavmeshDestinations : public engine::Component {};

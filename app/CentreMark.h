#pragma once
// The small mark in the middle of the window while the pointer is captured for mouse look: a
// click taps what it covers. A light dot in a dark ring, seen on a lit wall and in the dark.
#include <vector>

#include "engine/ui/UiDrawList.h"

void AppendCentreMark(std::vector<engine::UiDrawQuad>& quads, int screenWidth, int screenHeight);

#pragma once
// The view a match is played in: the player's choice (GameSession.mkmkmkmkm), but a level
// without a third-person body (an object tagged "player") plays the third-person choice in
// first person, and says so once a run.
#include "game/common/cam.h"

cam PlayedView();

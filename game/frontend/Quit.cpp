/*
 * Asks the current runtime to quit from Start.
 */
#include "game/frontend/Quit.h"

#include "engine/core/Runtime.h"

void Quit::Start() { engine::Runtime::Current().Quit(); }

#pragma once
#include "app/CommandLine.h"

// Boots the engine and the game with the given options and runs until the end; returns the exit code.
int RunGame(const LaunchOptions& options);

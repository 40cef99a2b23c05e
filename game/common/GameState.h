#pragma once
// The game keeps its run-wide values (the session record, the match's timers, the bus...) in
// static members that the rest of the game reads by name. Each owner registers how its part
// goes back to its start-up values, beside the values themselves, so one call starts a fresh
// run: every test case begins with it, and nothing a run leaves behind reaches the next.
//
//   class PlayedMatch {
//     static void ResetState();
//     static inline const bool stateResetRegistered_ = RegisterGameStateReset(&ResetState);
//   };

// Puts every registered part of the game's state back to its start-up values.
void ResetGameState();

// Adds `reset` to what ResetGameState runs. Returns true, for the static member that
// registers it.
bool RegisterGameStateReset(void (*reset)());

/*
 * Searches afresh on each call, so no pointer is kept here across a scene change.
 */
#include "game/match/ExitGate.h"

#include "engine/core/Find.h"

const ExitGate* ExitGate::Find() { return engine::FindObjectOfType<ExitGate>(); }

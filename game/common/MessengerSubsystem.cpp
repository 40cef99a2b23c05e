/*
 * Empties the whole bus on each unload, whichever scene is going.
 */
#include "game/common/MessengerSubsystem.h"

#include "game/common/Messenger.h"

void MessengerSubsystem::SceneUnloading(engine::Scene& /*scene*/) { Messenger::Cleanup(); }

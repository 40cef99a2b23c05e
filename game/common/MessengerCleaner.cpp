/*
 * Empties every handler table of the bus when the component is destroyed.
 */
#include "game/common/MessengerCleaner.h"

#include "game/common/Messenger.h"

void MessengerCleaner::OnDestroy() { Messenger::Cleanup(); }

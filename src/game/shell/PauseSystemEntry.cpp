/*
 * Makes autoreleased entries from a name and three flags; the returned reference also holds the
 * entry.
 */
#include "game/shell/PauseSystemEntry.h"

Ref<PauseSystemEntry> PauseSystemEntry::pauseSystemEntryWithName(std::string name, bool input, bool time,
                                                                 bool loopedSounds) {
    return makeAutoreleased<PauseSystemEntry>(std::move(name), input, time, loopedSounds);
}

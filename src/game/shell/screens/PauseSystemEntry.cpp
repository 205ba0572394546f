/*
 * Makes a pause entry from a name and three channel flags and hands it back autoreleased.
 */
#include "game/shell/screens/PauseSystemEntry.h"

namespace pello {

Ref<PauseSystemEntry> PauseSystemEntry::pauseSystemEntryWithName(std::string name, bool input, bool time,
                                                                 bool loopedSounds) {
    return makeAutoreleased<PauseSystemEntry>(std::move(name), input, time, loopedSounds);
}

} // namespace pello

/*
 * Passes seven operation names, one call each, to the MessageBoxOperations registry; only the
 * names are given here, with no handler attached to them.
 */
#include "game/menus/host/MenuClasses.h"

#include "game/ui/messagebox/MessageBoxOperations.h"

namespace pello {

void registerMenuClasses() {
    for (const char* name :
         {"goToMainMenu", "showLeaderboards", "showAchievements", "buyCharacter", "changeToBaseCharacter"})
        MessageBoxOperations::registerName(name);
    // The consumables screen's slots and list rows.
    for (const char* name : {"msgBoxUnlockSlot", "buyUnlockConsumable"})
        MessageBoxOperations::registerName(name);
}

} // namespace pello

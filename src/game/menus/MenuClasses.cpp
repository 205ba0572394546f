/*
 * Registers five operation names with MessageBoxOperations; only the names are passed, with no
 * handler beside them.
 */
#include "game/menus/MenuClasses.h"

#include "game/ui/messagebox/MessageBoxOperations.h"

namespace pello {

void registerMenuClasses() {
    for (const char* name :
         {"goToMainMenu", "showLeaderboards", "showAchievements", "buyCharacter", "changeToBaseCharacter"})
        MessageBoxOperations::registerName(name);
}

} // namespace pello

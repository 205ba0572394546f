/*
 * Ties the string "MenuMasterScene" to its class in the registry.
 */
#include "game/menus/MenusClasses.h"

#include "foundation/ClassRegistry.h"
#include "game/menus/MenuMasterScene.h"

namespace pello {

void registerMenusClasses() {
    registerClassNamed<MenuMasterScene>("MenuMasterScene");
}

} // namespace pello

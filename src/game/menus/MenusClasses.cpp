#include "game/menus/MenusClasses.h"

#include "foundation/ClassRegistry.h"
#include "game/menus/MenuMasterScene.h"

void registerMenusClasses() {
    registerClassNamed<MenuMasterScene>("MenuMasterScene");
}

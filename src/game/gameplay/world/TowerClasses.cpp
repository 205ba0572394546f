/*
 * Enters Tower and LiftPlatform in the class registry, each under a string equal to its name.
 */
#include "game/gameplay/world/TowerClasses.h"

#include "foundation/ClassRegistry.h"
#include "game/gameplay/world/LiftPlatform.h"
#include "game/gameplay/world/Tower.h"

namespace pello {

void registerTowerClasses() {
    registerClassNamed<Tower>("Tower");
    registerClassNamed<LiftPlatform>("LiftPlatform");
}

} // namespace pello

/*
 * Enters GameLayer in the class registry under its own name.
 */
#include "game/gameplay/GameplayClasses.h"

#include "foundation/ClassRegistry.h"
#include "game/gameplay/GameLayer.h"

namespace pello {

void registerGameplayClasses() {
    registerClassNamed<GameLayer>("GameLayer");
}

} // namespace pello

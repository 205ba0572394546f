/*
 * Makes the runner creatable by the string "Player" through the class registry.
 */
#include "game/gameplay/player/PlayerClasses.h"

#include "foundation/objects/ClassRegistry.h"
#include "game/gameplay/player/Player.h"

namespace pello {

void registerPlayerClasses() {
    registerClassNamed<Player>("Player");
}

} // namespace pello

/*
 * Asks at run time whether a physics object is also a CoinCatcher; null if not.
 */
#include "game/gameplay/world/CoinCatcher.h"

#include "game/gameplay/physics/PhysicsObject.h"

namespace pello {

CoinCatcher* coinCatcherFor(PhysicsObject* player) {
    return dynamic_cast<CoinCatcher*>(player);
}

} // namespace pello

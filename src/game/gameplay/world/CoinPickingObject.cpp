/*
 * Ties a picking object to its coin, keeping a typed coin pointer beside the game object that the
 * base class works with.
 */
#include "game/gameplay/world/CoinPickingObject.h"

#include "game/gameplay/world/Coin.h"

namespace pello {

Ref<CoinPickingObject> CoinPickingObject::coinPickingObjectWithCoin(Coin* coin, ChildLayer* layer) {
    Ref<CoinPickingObject> made = makeAutoreleased<CoinPickingObject>();
    made->initWithCoin(coin, layer);
    return made;
}

void CoinPickingObject::initWithCoin(Coin* coin, ChildLayer* layer) {
    initWithGameObject(coin, layer);
    coin_ = coin;
    if (coin) setContentSize(coin->contentSize());
}

void CoinPickingObject::overrideGameObject(PhysicsObject* object) {
    PhysicsPickingObject::overrideGameObject(object);
    // An object that is not a Coin leaves the pointer null, so it does not go on naming the
    // replaced coin.
    coin_ = dynamic_cast<Coin*>(object);
}

} // namespace pello

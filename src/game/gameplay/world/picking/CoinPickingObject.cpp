/*
 * Keeps a picking object and its coin in step when the coin is replaced. The base class owns the
 * coin, while coin_ is a typed pointer to the same object, renewed in overrideGameObject. A
 * rebuilt coin takes that same path.
 */
#include "game/gameplay/world/picking/CoinPickingObject.h"
#include "foundation/Log.h"
#include "foundation/objects/ClassRegistry.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/world/picking/CoinPickingObjectEntity.h"

#include "game/gameplay/world/coins/Coin.h"

namespace pello {

Ref<CoinPickingObject> CoinPickingObject::coinPickingObjectWithCoin(Coin* coin, ChildLayer* layer) {
    Ref<CoinPickingObject> made = makeAutoreleased<CoinPickingObject>();
    made->initWithCoin(coin, layer);
    return made;
}

void CoinPickingObject::initWithCoin(Coin* coin, ChildLayer* layer) {
    initWithGameObject(coin, layer);
    // initWithGameObject stores the coin without calling overrideGameObject, so coin_ has to be
    // set here.
    coin_ = coin;
    if (coin) setContentSize(coin->contentSize());
}

void CoinPickingObject::overrideGameObject(PhysicsObject* object) {
    PhysicsPickingObject::overrideGameObject(object);
    // The base has just dropped the former coin, so the pointer is renewed at once; it becomes
    // null for an object that is no Coin.
    coin_ = dynamic_cast<Coin*>(object);
}

Ref<PhysicsObject> CoinPickingObject::reCreateGameObject() {
    RunWorld* run = RunWorld::current();
    if (!run || !run->world()) {
        logLine("CoinPickingObject: \"%s\": no run to rebuild the coin in", uid().c_str());
        return nullptr;
    }
    std::string className = gameObjectType().empty() ? std::string("Coin") : gameObjectType();
    Ref<Coin> coin = ClassRegistry::shared().create(className).cast<Coin>();
    if (!coin) coin = makeRef<Coin>();
    coin->initWithWorld(run->world(), position(), run->runObject());
    // The new coin must be in place first, because updateGameObjectTransform moves whichever
    // object is held.
    overrideGameObject(coin.get());
    updateGameObjectTransform();
    return coin;
}

void CoinPickingObject::saveToLayersDictionary(Dictionary* layers) const {
    CoinPickingObjectEntity::saveCoin(this, layers);
}

} // namespace pello

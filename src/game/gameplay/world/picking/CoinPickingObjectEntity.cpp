/*
 * Places a coin from a level entry and saves it again. The coin is initialised in the run's world,
 * then wrapped in a picking object, which finishCreation fills in, adds to the layer and
 * registers.
 */
#include "game/gameplay/world/picking/CoinPickingObjectEntity.h"

#include "foundation/Log.h"
#include "foundation/objects/ClassRegistry.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/world/coins/Coin.h"
#include "game/gameplay/world/picking/CoinPickingObject.h"

namespace pello {

void CoinPickingObjectEntity::processParameters(Dictionary* parameters, ChildLayer* layer) {
    RunWorld* run = RunWorld::current();
    // With no run or no world there is nothing to build the coin in, so the entry makes no object.
    if (!run || !run->world()) return;
    std::string className = gameObjectClass(parameters, "Coin");
    Ref<Coin> coin = ClassRegistry::shared().create(className).cast<Coin>();
    // gameObjectClass has already replaced unregistered names, so this catches a registered class
    // that is not a coin.
    if (!coin) {
        logLine("Entity: coin \"%s\": class %s is no coin; a plain coin is placed", name().c_str(),
                className.c_str());
        coin = makeRef<Coin>();
        className = "Coin";
    }
    coin->initWithWorld(run->world(), position(), run->runObject());
    Ref<CoinPickingObject> object = CoinPickingObject::coinPickingObjectWithCoin(coin.get(), layer);
    // The fallback above also reset className, so a later save writes the class really placed.
    object->setGameObjectType(className);
    finishCreation(object.get(), layer, parameters);
}

void CoinPickingObjectEntity::saveCoin(const CoinPickingObject* object, Dictionary* layers) {
    Ref<Dictionary> params = savePhysicsBodyPickingObject(object, layers, "CoinPickingObjectEntity");
    if (!params) return;
    params->set("gameObjectType",
                Value(object->gameObjectType().empty() ? "Coin" : object->gameObjectType()));
}

} // namespace pello

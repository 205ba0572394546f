#pragma once
// A level coin: "gameObjectType" (the coin class; "Coin" when missing).
#include "game/gameplay/world/picking/PhysicsBodyPickingObjectEntity.h"

namespace pello {

class CoinPickingObject;

class CoinPickingObjectEntity : public PhysicsBodyPickingObjectEntity {
  public:
    void processParameters(Dictionary* parameters, ChildLayer* layer) override;
    static void saveCoin(const CoinPickingObject* object, Dictionary* layers);
};

} // namespace pello

#pragma once
// The picking object of a coin placed by the level file.
#include "game/gameplay/world/picking/PhysicsPickingObject.h"

namespace pello {

class Coin;

class CoinPickingObject : public PhysicsPickingObject {
  public:
    static Ref<CoinPickingObject> coinPickingObjectWithCoin(Coin* coin, ChildLayer* layer);
    void initWithCoin(Coin* coin, ChildLayer* layer);
    void overrideGameObject(PhysicsObject* object) override;
    Ref<PhysicsObject> reCreateGameObject() override;
    void saveToLayersDictionary(Dictionary* layers) const override;
    Coin* coin() const { return coin_; }

  private:
    Coin* coin_ = nullptr; // held as the game object
};

} // namespace pello

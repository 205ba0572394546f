#pragma once
// The picking object of a level tower: after every new world its rebuilt tower registers its lift
// with the run, so the level's starting tower is in the run's tower list at every start.
#include "game/gameplay/world/picking/PhysicsPickingObject.h"

namespace pello {

class TowerPickingObject : public PhysicsPickingObject {
  public:
    static Ref<TowerPickingObject> towerPickingObjectWithTower(PhysicsObject* tower, ChildLayer* layer);
    void initWithTower(PhysicsObject* tower, ChildLayer* layer);
    void setDimensions(CGSize size);
    void calcRectFromSize(CGSize size) override;
    void overrideGameObject(PhysicsObject* object) override;
    void playModeChanged() override;
    Ref<PhysicsObject> reCreateGameObject() override;
    void saveToLayersDictionary(Dictionary* layers) const override;
    PhysicsObject* tower() const { return gameObject(); }
    CGSize backupSize() const { return backupSize_; }

  private:
    CGSize backupSize_ = CGSizeZero;
};

} // namespace pello

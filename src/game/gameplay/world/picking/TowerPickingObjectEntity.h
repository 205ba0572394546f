#pragma once
// A level tower: "gameObjectType" (the tower class; "Tower" when missing), "width" and "height"
// (pixels at the tablet layout, multiplied by deviceScale).
#include "game/gameplay/world/picking/PhysicsBodyPickingObjectEntity.h"

namespace pello {

class TowerPickingObject;

class TowerPickingObjectEntity : public PhysicsBodyPickingObjectEntity {
  public:
    bool initWithDictionary(const Dictionary* dictionary) override;
    void processParameters(Dictionary* parameters, ChildLayer* layer) override;
    // "width" and "height" are written in the file's unit (divided by deviceScale), the unit
    // they are read in.
    static void saveTower(const TowerPickingObject* object, Dictionary* layers);
};

} // namespace pello

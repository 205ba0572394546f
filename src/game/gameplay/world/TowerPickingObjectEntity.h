#pragma once
// A level tower: "gameObjectType" (the tower class; "Tower" when missing), "width" and "height"
// (pixels at the tablet layout, multiplied by deviceScale).
#include "game/gameplay/world/PhysicsBodyPickingObjectEntity.h"

namespace pello {

class TowerPickingObjectEntity : public PhysicsBodyPickingObjectEntity {
  public:
    bool initWithDictionary(const Dictionary* dictionary) override;
    void processParameters(Dictionary* parameters, ChildLayer* layer) override;
};

} // namespace pello

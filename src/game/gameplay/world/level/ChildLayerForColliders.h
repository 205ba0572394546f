#pragma once
// The layer of the physics objects: it draws the debug view of the run's world.
#include "game/gameplay/world/level/ChildLayerForTextures.h"

namespace pello {

class ChildLayerForColliders : public ChildLayerForTextures {
  public:
    static Ref<ChildLayerForColliders> childLayerForCollidersWithName(const std::string& name);
    void draw() override;
    void setVisible(bool visible) override;
};

} // namespace pello

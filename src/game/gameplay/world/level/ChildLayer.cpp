/*
 * Makes autoreleased layers under a name and ranks two of them by layer index; the layer compared
 * with must not be null.
 */
#include "game/gameplay/world/level/ChildLayer.h"

namespace pello {

Ref<ChildLayer> ChildLayer::childLayerWithName(const std::string& name) {
    Ref<ChildLayer> layer = makeAutoreleased<ChildLayer>();
    layer->setName(name);
    return layer;
}

int ChildLayer::compareChildLayer(const ChildLayer* other) const {
    if (layerIndex() < other->layerIndex()) return -1;
    return layerIndex() > other->layerIndex() ? 1 : 0;
}

} // namespace pello

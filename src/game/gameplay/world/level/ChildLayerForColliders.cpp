#include "game/gameplay/world/level/ChildLayerForColliders.h"

#include "game/gameplay/GameLayer.h"
#include "orrery/sprites/CCSpriteBatchNode.h"

namespace pello {

Ref<ChildLayerForColliders> ChildLayerForColliders::childLayerForCollidersWithName(const std::string& name) {
    Ref<ChildLayerForColliders> layer = makeAutoreleased<ChildLayerForColliders>();
    layer->setName(name);
    layer->initBatches();
    return layer;
}

void ChildLayerForColliders::draw() {
    if (GameLayer* run = GameLayer::current()) run->drawCollisionLayer();
}

void ChildLayerForColliders::setVisible(bool visible) {
    ChildLayerForTextures::setVisible(visible);
    GameLayer* run = GameLayer::current();
    if (run && run->gameObjectBatchNode()) run->gameObjectBatchNode()->setVisible(visible);
}

} // namespace pello

/*
 * Builds the collider layer with its sprite batches and ties it to the current run: drawing it
 * draws the run's collision view, and showing or hiding it does the same to the run's game object
 * batch. Without a current run both extras are skipped.
 */
#include "game/gameplay/world/level/ChildLayerForColliders.h"

#include "game/gameplay/RunWorld.h"
#include "orrery/sprites/CCSpriteBatchNode.h"

namespace pello {

Ref<ChildLayerForColliders> ChildLayerForColliders::childLayerForCollidersWithName(const std::string& name) {
    Ref<ChildLayerForColliders> layer = makeAutoreleased<ChildLayerForColliders>();
    layer->setName(name);
    layer->initBatches();
    return layer;
}

void ChildLayerForColliders::draw() {
    if (RunWorld* run = RunWorld::current()) run->drawCollisionLayer();
}

void ChildLayerForColliders::setVisible(bool visible) {
    ChildLayerForTextures::setVisible(visible);
    RunWorld* run = RunWorld::current();
    if (run && run->gameObjectBatchNode()) run->gameObjectBatchNode()->setVisible(visible);
}

} // namespace pello

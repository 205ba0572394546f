/*
 * Builds the named layers of a run and gives two kinds of them a pair of sprite batches over one
 * sheet. Their factories set the name and then create the batches; the constructor alone leaves
 * both batch pointers null. The collider layer keeps no state of its own: it asks for the current
 * GameLayer at each draw and each visibility change, and skips that part when there is no run.
 */
#include "game/gameplay/world/ChildLayer.h"

#include "game/gameplay/GameLayer.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/sprites/CCSpriteBatchNode.h"

namespace pello {

namespace {
constexpr unsigned kBatchCapacity = 200;
} // namespace

Ref<ChildLayer> ChildLayer::childLayerWithName(const std::string& name) {
    Ref<ChildLayer> layer = makeAutoreleased<ChildLayer>();
    layer->setName(name);
    return layer;
}

int ChildLayer::compareChildLayer(const ChildLayer* other) const {
    // Two comparisons cannot overflow as a subtraction could; index 4 against 5 gives -1.
    if (layerIndex() < other->layerIndex()) return -1;
    return layerIndex() > other->layerIndex() ? 1 : 0;
}

Ref<ChildLayerForTextures> ChildLayerForTextures::childLayerForTexturesWithName(const std::string& name) {
    Ref<ChildLayerForTextures> layer = makeAutoreleased<ChildLayerForTextures>();
    layer->setName(name);
    layer->initBatches();
    return layer;
}

void ChildLayerForTextures::initBatches() {
    auto* coins = dynamic_cast<ImageResource*>(ResourceManager::sharedResourceManager()->getResource("coins"));
    std::string path = coins ? coins->pathToPng() : std::string();
    if (path.empty()) return; // no sheet: the layer draws no batches
    Ref<CCSpriteBatchNode> back = CCSpriteBatchNode::batchNodeWithFile(path, kBatchCapacity);
    Ref<CCSpriteBatchNode> front = CCSpriteBatchNode::batchNodeWithFile(path, kBatchCapacity);
    // Either both batches are added or neither, so the two pointers are null together.
    if (!back || !front) return;
    addChild(back.get(), 4);
    front->setBlendFunc(ccBlendFunc{GL_ONE, GL_ONE});
    addChild(front.get(), 5);
    backBatchNode_ = back.get();
    frontBatchNode_ = front.get();
}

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
    // The run's object batch follows this layer's visibility, so hiding the layer hides that batch
    // too.
    if (run && run->gameObjectBatchNode()) run->gameObjectBatchNode()->setVisible(visible);
}

} // namespace pello

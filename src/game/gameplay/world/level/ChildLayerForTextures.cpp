/*
 * Gives a layer two sprite batches over the same "coins" sheet, one drawn behind the other. The
 * factory names the layer and then builds the batches.
 */
#include "game/gameplay/world/level/ChildLayerForTextures.h"

#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/sprites/CCSpriteBatchNode.h"

namespace pello {

namespace {
constexpr unsigned kBatchCapacity = 200;
} // namespace

Ref<ChildLayerForTextures> ChildLayerForTextures::childLayerForTexturesWithName(const std::string& name) {
    Ref<ChildLayerForTextures> layer = makeAutoreleased<ChildLayerForTextures>();
    layer->setName(name);
    layer->initBatches();
    return layer;
}

void ChildLayerForTextures::initBatches() {
    auto* coins =
        dynamic_cast<ImageResource*>(ResourceManager::sharedResourceManager()->getResource("coins"));
    std::string path = coins ? coins->pathToPng() : std::string();
    if (path.empty()) return; // no sheet: the layer draws no batches
    Ref<CCSpriteBatchNode> back = CCSpriteBatchNode::batchNodeWithFile(path, kBatchCapacity);
    Ref<CCSpriteBatchNode> front = CCSpriteBatchNode::batchNodeWithFile(path, kBatchCapacity);
    // Both batches or neither: after a failure both getters stay null, so callers have to expect
    // that.
    if (!back || !front) return;
    addChild(back.get(), 4);
    // Source and target colours are added at full strength, so overlapping sprites brighten, and
    // 0.6 over 0.6 ends at the limit of 1.
    front->setBlendFunc(ccBlendFunc{GL_ONE, GL_ONE});
    addChild(front.get(), 5);
    backBatchNode_ = back.get();
    frontBatchNode_ = front.get();
}

} // namespace pello

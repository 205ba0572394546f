/*
 * Builds a row of tiles in a batch node and keeps that row lined up with the screen. The camera
 * position times the factor moves the batch, update() derives a whole-tile shift from where the
 * batch stands, and the cuts use both to turn a screen x into tile coordinates. So the position is
 * set first, then update() runs, then the cuts; a cut made earlier would still use the old shift.
 */
#include "game/gameplay/parallax/ParallaxLayer.h"

#include "foundation/Log.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/gameplay/parallax/ParallaxSprite.h"
#include "game/gameplay/parallax/ParallaxVSZNodeOpaque.h"
#include "game/gameplay/parallax/VSZParallaxPreProcessing.h"
#include "game/shell/utils/FolderUtils.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"

#include <cmath>

namespace pello {

Ref<ParallaxLayer> ParallaxLayer::layerWithDictionary(const Dictionary* description) {
    Ref<ParallaxLayer> made = makeAutoreleased<ParallaxLayer>();
    made->initWithDictionary(description);
    return made;
}

// The result of the init is not checked: a null batch node still gives a layer, one without tiles,
// which is why the other methods test batchNode_.
Ref<ParallaxLayer> ParallaxLayer::layerWithBatchNode(ParallaxBatchNode* batchNode) {
    Ref<ParallaxLayer> made = makeAutoreleased<ParallaxLayer>();
    made->initWithBatchNode(batchNode);
    return made;
}

// With tiles 100 wide, index 2 lands at x 198.
void ParallaxLayer::addTile(CCNode* tile, int index, float tileWidth) {
    tile->setAnchorPoint(CGPointZero);
    // Neighbours overlap by one unit, so no hairline gap shows between them.
    tile->setPosition(CGPointMake(float(index) * (tileWidth - 1), 0));
    batchNode_->addChild(tile, 0);
}

bool ParallaxLayer::initWithDictionary(const Dictionary* description) {
    Ref<ParallaxBatchNode> batch = ParallaxBatchNode::node();
    // batchNode_ does not own the node; the local reference keeps it alive until addChild() below
    // takes over.
    batchNode_ = batch.get();
    const int count = description ? int(description->intForKey("count")) : 0;
    const std::string frameName = description ? description->stringForKey("spriteFrame") : std::string();
    const std::string meshName = description ? description->stringForKey("vsz") : std::string();
    // A sprite frame wins when the description names both a frame and a mesh.
    if (!frameName.empty()) {
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
        if (!frame && count > 0)
            logLine("ParallaxLayer: no sprite frame \"%s\"; the layer shows nothing", frameName.c_str());
        for (int i = 0; frame && i < count; ++i) {
            Ref<ParallaxSprite> tile = ParallaxSprite::spriteWithSpriteFrame(frame);
            if (tile) addTile(tile.get(), i, tile->width());
        }
    } else if (!meshName.empty()) {
        VSZAnimationData* data = VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName(
            Utils::sharedResourcePath(meshName));
        // All tiles of the row share this one preprocessing, so the mesh is prepared once however
        // large the count is.
        Ref<VSZParallaxPreProcessing> preprocessing = VSZParallaxPreProcessing::create(data);
        if (!preprocessing && count > 0)
            logLine("ParallaxLayer: no mesh \"%s\"; the layer shows nothing", meshName.c_str());
        const bool opaque = description->boolForKey("renderOpaque");
        for (int i = 0; preprocessing && i < count; ++i) {
            Ref<ParallaxVSZNode> tile =
                opaque ? Ref<ParallaxVSZNode>(
                             ParallaxVSZNodeOpaque::parallaxVSZNodeWithVSZPreprocessing(preprocessing.get()))
                       : ParallaxVSZNode::parallaxVSZNodeWithVSZPreprocessing(preprocessing.get());
            if (tile) addTile(tile.get(), i, tile->width());
        }
    }
    batchNode_->setParallaxLayer(this);
    addChild(batchNode_);
    // The factor is set last because doing so makes the batch look for its leftmost tile, which
    // needs the tiles in place.
    setParallaxFactor(description ? float(description->floatForKey("factor")) : 0.0f);
    return true;
}

bool ParallaxLayer::initWithBatchNode(ParallaxBatchNode* batchNode) {
    if (!batchNode) return false;
    batchNode_ = batchNode;
    batchNode_->setParallaxLayer(this);
    addChild(batchNode_);
    setParallaxFactor(0.5f);
    return true;
}

void ParallaxLayer::setParallaxFactor(float factor) {
    parallaxFactor_ = factor;
    if (batchNode_) batchNode_->findLeftMost();
}

// With factor 0.5 a camera x of -400 puts the batch at -200.
void ParallaxLayer::setSimulatedPosition(CGPoint position) {
    simulatedPosition_ = CGPointMake(position.x * parallaxFactor_, position.y * parallaxFactor_);
    if (batchNode_) batchNode_->setPosition(simulatedPosition_);
}

float ParallaxLayer::tileWidth() const {
    ParallaxItem* tile = batchNode_ ? batchNode_->leftMostSprite() : nullptr;
    return tile ? tile->width() : 0.0f;
}

// Undoes the layer's position and scale, then the batch's position and shift. For x 300, layer at
// 0, scale 0.5, batch at -250 and shift 200 the result is 600 + 250 - 200 = 650. The scale must
// not be zero.
float ParallaxLayer::convertPos(float x) const {
    const float batchX = batchNode_ ? batchNode_->position().x : 0.0f;
    const float offset = batchNode_ ? batchNode_->offset() : 0.0f;
    return (x - position().x) / scaleX() - batchX - offset;
}

void ParallaxLayer::cutToTheLeftOf(float x) {
    // A missing batch node also gives width 0, so this test guards the use of batchNode_ below.
    if (!(tileWidth() > 0)) return;
    const float local = convertPos(x);
    CCArray* tiles = batchNode_->children();
    for (uint32_t i = 0; tiles && i < tiles->count(); ++i)
        if (auto* tile = dynamic_cast<ParallaxItem*>(tiles->at<CCNode>(i))) tile->cutToTheLeftOf(local);
}

void ParallaxLayer::cutToTheRightOf(float x) {
    if (!(tileWidth() > 0)) return;
    const float local = convertPos(x);
    CCArray* tiles = batchNode_->children();
    for (uint32_t i = 0; tiles && i < tiles->count(); ++i)
        if (auto* tile = dynamic_cast<ParallaxItem*>(tiles->at<CCNode>(i))) tile->cutToTheRightOf(local);
}

void ParallaxLayer::update(float) {
    const float w = tileWidth();
    // Without tiles there is no tile width to recycle by.
    if (!(w > 0) || !batchNode_) return;
    const float a = batchNode_->position().x, b = position().x, c = scaleX();
    // n is how many tile widths the screen's left edge lies from the start of the unshifted row.
    const float n = (-a - b / c) / w;
    // Rounds towards the left so that the row starts at or before the screen edge. A batch at -250
    // with tiles 100 wide gives n 2.5, k 2 and shift 200; a batch at 30 gives n -0.3, k -1 and
    // shift -100.
    const float k = n >= 0 ? std::trunc(n) : std::trunc(n - 1);
    batchNode_->setOffset(w * k);
}

} // namespace pello

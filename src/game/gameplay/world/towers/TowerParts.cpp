/*
 * Keeps sprites, batch nodes, animation nodes and riding lists for reuse, so that towers entering
 * view rarely allocate. The take methods search for a free part, reset it and set it up again, and
 * make a new one when none is free. The keep methods add parts up to a fixed limit and let the
 * rest go. A kept part may still be held elsewhere, so whether it is free is tested when it is
 * taken, not when it is kept.
 */
#include "game/gameplay/world/towers/TowerParts.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTextureAtlas.h"

#include <algorithm>
#include <utility>

namespace pello {

namespace {
// Off the stage and held by the store alone: nothing can still change or draw it.
bool isFreePart(const CCNode* node) {
    // A retain count of 1 is the store's own Ref, so any other holder makes the part wait.
    return !node->parent() && node->retainCount() == 1;
}

// The last free part of the list, taken out of it (its place filled by the last one), or none.
template <class T> Ref<T> takeFreePart(std::vector<Ref<T>>& parts) {
    // Searches from the back and fills the gap with the last entry, so nothing is shifted; the
    // order of the list therefore means nothing.
    for (std::size_t i = parts.size(); i-- > 0;) {
        if (!isFreePart(parts[i].get())) continue;
        Ref<T> part = std::move(parts[i]);
        parts[i] = std::move(parts.back());
        parts.pop_back();
        return part;
    }
    return nullptr;
}
} // namespace

TowerParts::TowerParts() : zeroOrder_(makeRef<CCNode>()) {}

TowerParts::~TowerParts() = default;

// The node must leave its old parent first, because the last two steps add it to another one. A
// subclass's own state is set afterwards by the take method that called this.
void TowerParts::resetNode(CCNode* node) {
    node->removeFromParentAndCleanup(true);
    node->stopAllActions();
    node->unscheduleAllSelectors();
    node->removeAllChildrenWithCleanup(true);
    node->setGrid(nullptr);
    node->setRotation(0);
    node->setScaleX(1);
    node->setScaleY(1);
    node->setSkewX(0);
    node->setSkewY(0);
    node->setPosition(CGPointZero);
    node->setVertexZ(0);
    node->setAnchorPoint(CGPointZero);
    node->setIsRelativeAnchorPoint(true);
    node->setContentSize(CGSizeZero);
    node->setVisible(true);
    node->setUserData(nullptr);
    node->setTag(kCCInvalidTag);
    zeroOrder_->addChild(node, 0, kCCInvalidTag);
    // Removed without cleanup, since the node has no actions or selectors left by now; it keeps
    // the z order 0 it was just given.
    zeroOrder_->removeChild(node, false);
}

Ref<CCSprite> TowerParts::takeSprite(CCSpriteFrame* frame) {
    if (!frame) return nullptr;
    Ref<CCSprite> sprite = takeFreePart(sprites_);
    if (!sprite) return CCSprite::spriteWithSpriteFrame(frame);
    resetNode(sprite.get());
    // The sprite's own state (texture, rectangle, offsets, anchor, colour, opacity, flips,
    // blending, batch bookkeeping) is what its initialisation sets.
    sprite->initWithSpriteFrame(frame);
    return sprite;
}

// A reused batch may carry another texture, blend function or a smaller atlas. The atlas is only
// ever enlarged here, so a big one keeps its room for the next large tower.
Ref<CCSpriteBatchNode> TowerParts::takeBatch(CCTexture2D* texture, uint32_t capacity) {
    Ref<CCSpriteBatchNode> batch = takeFreePart(batches_);
    if (!batch) return CCSpriteBatchNode::batchNodeWithTexture(texture, capacity);
    resetNode(batch.get());
    if (batch->texture() != texture) batch->setTexture(texture);
    batch->setBlendFunc({CC_BLEND_SRC, CC_BLEND_DST});
    batch->updateBlendFunc();
    if (batch->textureAtlas()->capacity() < capacity) batch->textureAtlas()->resizeCapacity(capacity);
    return batch;
}

// Prepared nodes were made with no data, so restartAsNew gives them their animation as well as
// resetting used ones.
Ref<VSZAnimationNode> TowerParts::takeAnimation(VSZAnimationData* data) {
    Ref<VSZAnimationNode> node = takeFreePart(animations_);
    if (!node) return VSZAnimationNode::nodeWithAnimationData(data, true);
    resetNode(node.get());
    node->restartAsNew(data);
    return node;
}

void TowerParts::keepBatch(Ref<CCSpriteBatchNode> batch) {
    if (!batch) return;
    if (!batch->textureAtlas()) {
        // Made without a texture: it holds no sprite and could never draw a tower.
        batch->removeFromParentAndCleanup(true);
        return;
    }
    // The sprites enter the store while they are still children, so they survive the removal
    // below; until then their parent keeps them from counting as free. The cast requires that the
    // batch holds nothing but sprites.
    if (CCArray* children = batch->children())
        for (Object* child : *children)
            keepSprite(Ref<CCSprite>(static_cast<CCSprite*>(child)));
    batch->removeAllChildrenWithCleanup(true);
    batch->removeFromParentAndCleanup(true);
    // Checked after the sprites were saved, so they are kept even when there is no room for the
    // batch.
    if (batches_.size() >= kMostSpareBatches) return;
    batches_.reserve(kMostSpareBatches);
    batches_.push_back(std::move(batch));
}

// Does not detach the sprite: one that still has a parent sits in the store but is not handed out
// until it leaves that parent.
void TowerParts::keepSprite(Ref<CCSprite> sprite) {
    if (!sprite || sprites_.size() >= kMostSpareSprites) return;
    // Room for the limit is taken once, and later keeps never reallocate because the size cannot
    // pass it.
    sprites_.reserve(kMostSpareSprites);
    sprites_.push_back(std::move(sprite));
}

void TowerParts::keepAnimation(Ref<VSZAnimationNode> node) {
    if (!node || animations_.size() >= kMostSpareAnimations) return;
    node->removeFromParentAndCleanup(true);
    animations_.reserve(kMostSpareAnimations);
    animations_.push_back(std::move(node));
}

RidingList TowerParts::takeRidingList() {
    if (ridingLists_.empty()) return {};
    RidingList list = std::move(ridingLists_.back());
    ridingLists_.pop_back();
    return list;
}

void TowerParts::keepRidingList(RidingList list) {
    // Its nodes are let go here: a kept sprite waits until nothing but the store holds it.
    list.clear();
    // A list without room would save the next lift no allocation, so it is not worth a place.
    if (list.capacity() == 0 || ridingLists_.size() >= kMostSpareRidingLists) return;
    ridingLists_.reserve(kMostSpareRidingLists);
    ridingLists_.push_back(std::move(list));
}

// The table holds the tower until landingPosted runs, so each post must be followed by that call.
Ref<Dictionary> TowerParts::landingInfo(Object* tower) {
    Dictionary::refill(landingInfo_, {{eventKeys::tower, Value(tower)}});
    return landingInfo_;
}

void TowerParts::landingPosted() {
    if (!landingInfo_) return;
    // A count of 1 means nobody else kept the table. The caller must have dropped the Ref from
    // landingInfo by now, or the table is given up and a new one is needed for the next landing.
    if (landingInfo_->retainCount() == 1)
        landingInfo_->removeAll();
    else
        landingInfo_ = nullptr;
}

// The counts are totals to reach, not amounts to add: with 300 sprites already spare, asking for
// 1024 makes 724, and a repeated call makes none. Each total is capped by the store's limit.
void TowerParts::prepare(std::size_t sprites, CCTexture2D* texture, std::size_t batches, uint32_t capacity,
                         std::size_t animations, std::size_t ridingLists, std::size_t ridingRoom) {
    sprites_.reserve(kMostSpareSprites);
    batches_.reserve(kMostSpareBatches);
    animations_.reserve(kMostSpareAnimations);
    ridingLists_.reserve(kMostSpareRidingLists);
    while (ridingRoom > 0 && ridingLists_.size() < std::min(ridingLists, kMostSpareRidingLists)) {
        RidingList list;
        list.reserve(ridingRoom);
        ridingLists_.push_back(std::move(list));
    }
    // These sprites are bare; takeSprite initialises them with a frame when they are handed out.
    while (sprites_.size() < std::min(sprites, kMostSpareSprites))
        sprites_.push_back(makeRef<CCSprite>());
    // Batches are fully initialised here so that their atlas memory is allocated now rather than
    // during the tick.
    if (texture)
        while (batches_.size() < std::min(batches, kMostSpareBatches)) {
            Ref<CCSpriteBatchNode> batch = makeRef<CCSpriteBatchNode>();
            batch->initWithTexture(texture, capacity);
            batches_.push_back(std::move(batch));
        }
    while (animations_.size() < std::min(animations, kMostSpareAnimations))
        animations_.push_back(VSZAnimationNode::nodeWithAnimationData(nullptr, false));
}

} // namespace pello

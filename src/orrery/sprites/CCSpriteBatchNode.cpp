/*
 * Draws many sprites that share one texture with a single atlas draw. Direct children and their
 * sprite descendants are flattened into one list whose position matches the quad's slot in the
 * atlas and the sprite's own atlas index, so adding or removing a sprite has to change all three
 * together. Adding goes through the node's child list first, then picks a slot from the z order,
 * then inserts the whole subtree; removal runs the other way. Drawing refreshes the dirty sprites'
 * quads and then submits the atlas.
 */
#include "orrery/sprites/CCSpriteBatchNode.h"

#include "foundation/Assert.h"
#include "foundation/Text.h"
#include "orrery/nodes/CCGridBase.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/CCArray.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTextureCache.h"

namespace {
constexpr const char* kCCSpriteBatchNodeSource = "libs/Orrery/CCSpriteBatchNode";
}

Ref<CCSpriteBatchNode> CCSpriteBatchNode::batchNodeWithTexture(CCTexture2D* texture, uint32_t capacity) {
    auto node = makeRef<CCSpriteBatchNode>();
    node->initWithTexture(texture, capacity);
    return ccAutoreleased(std::move(node));
}

Ref<CCSpriteBatchNode> CCSpriteBatchNode::batchNodeWithFile(const std::string& file, uint32_t capacity) {
    auto node = makeRef<CCSpriteBatchNode>();
    node->initWithFile(file, capacity);
    return ccAutoreleased(std::move(node));
}

CCSpriteBatchNode::~CCSpriteBatchNode() = default;

// The atlas has to exist before updateBlendFunc, which reads its texture to decide whether the
// default blend pair stays. The capacity sizes the atlas and both arrays, but it is only a
// starting size, since insertChild grows a full atlas.
bool CCSpriteBatchNode::initWithTexture(CCTexture2D* texture, uint32_t capacity) {
    blendFunc_ = {CC_BLEND_SRC, CC_BLEND_DST};
    textureAtlas_ = CCTextureAtlas::createWithTexture(texture, capacity);
    updateBlendFunc();
    children_ = CCArray::create(capacity);
    descendants_ = CCArray::create(capacity);
    return true;
}

bool CCSpriteBatchNode::initWithFile(const std::string& file, uint32_t capacity) {
    // A file that gives no texture is not detected: the atlas is made without one.
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file);
    return initWithTexture(texture, capacity);
}

std::string CCSpriteBatchNode::description() const {
    return Text::format("<%s = %08X | Tag = %i>", "CCSpriteBatchNode",
                        unsigned(reinterpret_cast<uintptr_t>(this)), tag_);
}

// The sprite is tied to this batch but is not yet a child: it gets its place in the atlas and in
// the descendant list only when it is passed to addChild.
Ref<CCSprite> CCSpriteBatchNode::createSpriteWithRect(CGRect rect) {
    Ref<CCSprite> sprite = CCSprite::spriteWithTexture(textureAtlas_->texture(), rect);
    sprite->useBatchNode(this);
    return sprite;
}

// Sets up a sprite the caller already has, in the same way as createSpriteWithRect; null is
// ignored.
void CCSpriteBatchNode::initSprite(CCSprite* sprite, CGRect rect) {
    if (!sprite) return;
    sprite->initWithTexture(textureAtlas_->texture(), rect);
    sprite->useBatchNode(this);
}

void CCSpriteBatchNode::addChild(CCNode* child, int z, int tag) {
    PELLO_ASSERT(child != nullptr, kCCSpriteBatchNodeSource, "Argument must be non-nil");
    auto* sprite = dynamic_cast<CCSprite*>(child);
    PELLO_ASSERT(sprite != nullptr, kCCSpriteBatchNodeSource,
                 "CCSpriteBatchNode only supports CCSprites as children");
    // Two texture objects are accepted as equal when their names match, because the whole batch is
    // drawn with one bound texture.
    CCTexture2D* atlasTexture = textureAtlas_->texture();
    // A sprite without a texture (the stand-in for a frame a damaged sheet lost) draws nothing
    // from any sheet.
    PELLO_ASSERT(sprite->texture() == nullptr || sprite->texture() == atlasTexture ||
                     (sprite->texture() && atlasTexture && sprite->texture()->name() == atlasTexture->name()),
                 kCCSpriteBatchNodeSource, "CCSprite is not using the same texture id");
    // The child must enter the node's child list first: atlasIndexForChild finds the slot from the
    // sprite's parent and its position among its siblings.
    CCNode::addChild(child, z, tag);
    uint32_t index = atlasIndexForChild(sprite, z);
    insertChild(sprite, index);
}

void CCSpriteBatchNode::reorderChild(CCNode* child, int z) {
    PELLO_ASSERT(child != nullptr, kCCSpriteBatchNodeSource, "Child must be non-nil");
    PELLO_ASSERT(children_ && children_->containsObject(child), kCCSpriteBatchNodeSource,
                 "Child doesn't belong to Sprite");
    if (z == child->zOrder()) return;
    // Removal drops the references held by the child list and the descendant list, so this one
    // keeps the child alive until it is added again.
    Ref<CCNode> keep(child);
    removeChild(child, false);
    addChild(child, z, child->tag());
}

void CCSpriteBatchNode::removeChild(CCNode* child, bool cleanup) {
    if (!child) return;
    PELLO_ASSERT(children_ && children_->containsObject(child), kCCSpriteBatchNodeSource,
                 "CCSpriteBatchNode doesn't contain the sprite. Can't remove it");
    // Done while the child is still attached, as its atlas index and its own children are needed
    // to take out the subtree. The cast relies on addChild, which asserts that a child is a
    // CCSprite.
    removeSpriteFromAtlas(static_cast<CCSprite*>(child));
    CCNode::removeChild(child, cleanup);
}

// The index counts direct children, not atlas slots; the two differ as soon as an earlier child
// has children of its own.
void CCSpriteBatchNode::removeChildAtIndex(uint32_t index, bool cleanup) {
    removeChild(children_->at<CCNode>(index), cleanup);
}

void CCSpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    // The children's sprite children too: none keeps pointing into the emptied atlas.
    for (Object* sprite : *descendants_)
        static_cast<CCSprite*>(sprite)->useSelfRender();
    CCNode::removeAllChildrenWithCleanup(cleanup);
    descendants_->removeAllObjects();
    textureAtlas_->removeAllQuads();
}

// Follows the last child down level by level and returns the index of the sprite where the chain
// ends, or the sprite's own index if it has no children.
uint32_t CCSpriteBatchNode::highestAtlasIndexInChild(CCSprite* sprite) {
    CCArray* children = sprite->children();
    if (!children || children->count() == 0) return sprite->atlasIndex();
    return highestAtlasIndexInChild(static_cast<CCSprite*>(children->lastObject()));
}

uint32_t CCSpriteBatchNode::lowestAtlasIndexInChild(CCSprite* sprite) {
    CCArray* children = sprite->children();
    if (!children || children->count() == 0) return sprite->atlasIndex();
    return lowestAtlasIndexInChild(children->at<CCSprite>(0));
}

// Needs the sprite to be in its parent's child list already, and the earlier siblings to have
// their indices. With a parent sprite at 5, a first child with z -1 takes slot 5, and the
// insertion then pushes the parent to 6; a first child with z 0 takes slot 6.
uint32_t CCSpriteBatchNode::atlasIndexForChild(CCSprite* sprite, int z) {
    CCNode* parent = sprite->parent();
    CCArray* siblings = parent->children();
    const uint32_t k = siblings->indexOfObject(sprite);
    CCSprite* previous = k > 0 ? siblings->at<CCSprite>(k - 1) : nullptr;
    if (parent == this) return k == 0 ? 0 : highestAtlasIndexInChild(previous) + 1;
    auto* parentSprite = static_cast<CCSprite*>(parent);
    if (k == 0) return z < 0 ? parentSprite->atlasIndex() : parentSprite->atlasIndex() + 1;
    // The first child with z of zero or more, coming after negative ones, goes directly behind the
    // parent, which is drawn between the two groups.
    if (previous->zOrder() < 0 && z >= 0) return parentSprite->atlasIndex() + 1;
    return highestAtlasIndexInChild(previous) + 1;
}

void CCSpriteBatchNode::insertChild(CCSprite* sprite, uint32_t index) {
    sprite->useBatchNode(this);
    sprite->setAtlasIndex(index);
    // The quad inserted below may not yet hold corners in the batch's space; the dirty mark makes
    // the next draw call updateTransform.
    sprite->setDirty(true);
    if (textureAtlas_->totalQuads() == textureAtlas_->capacity()) increaseAtlasCapacity();
    textureAtlas_->insertQuad(sprite->quad(), index);
    descendants_->insertObject(sprite, index);
    ccArray* data = descendants_->data;
    // Sprites behind the new one moved up a slot. Inserting at 2 among four sprites moves the old
    // 2 and 3 to positions 3 and 4, and their indices follow.
    for (uint32_t i = index + 1; i < data->count; ++i) {
        auto* later = static_cast<CCSprite*>(data->objects[i]);
        later->setAtlasIndex(later->atlasIndex() + 1);
    }
    if (CCArray* children = sprite->children()) {
        // Children the sprite already had are inserted after it, in sibling order, because each
        // slot is worked out from the current indices of the parent and the previous sibling.
        for (uint32_t i = 0; i < children->count(); ++i) {
            auto* child = children->at<CCSprite>(i);
            insertChild(child, atlasIndexForChild(child, child->zOrder()));
        }
    }
}

void CCSpriteBatchNode::removeSpriteFromAtlas(CCSprite* sprite) {
    // Uses the index while it still names this sprite's quad, before the sprite leaves the batch.
    textureAtlas_->removeQuadAtIndex(sprite->atlasIndex());
    sprite->useSelfRender();
    const uint32_t position = descendants_->indexOfObject(sprite);
    if (position != UINT32_MAX && position < descendants_->count()) {
        Ref<CCSprite> keep(sprite);
        descendants_->removeObjectAtIndex(position);
        ccArray* data = descendants_->data;
        // Closes the gap: after removing slot 2, the sprites at 3 and 4 become 2 and 3. The
        // children removed below therefore read indices that are already corrected.
        for (uint32_t i = position; i < data->count; ++i) {
            auto* later = static_cast<CCSprite*>(data->objects[i]);
            later->setAtlasIndex(later->atlasIndex() - 1);
        }
    }
    if (CCArray* children = sprite->children()) {
        for (uint32_t i = 0; i < children->count(); ++i)
            removeSpriteFromAtlas(children->at<CCSprite>(i));
    }
}

// Numbers a subtree in drawing order: children with negative z, the node itself, then the others,
// which relies on children being sorted by z. Starting at 4, a sprite with children at z -1 and 0
// gives 4 to the first child, 5 to itself, 6 to the second, and returns 7 as the next free index.
// Only the indices change here, not the quads or the descendant list.
uint32_t CCSpriteBatchNode::rebuildIndexInOrder(CCNode* node, uint32_t index) {
    CCArray* children = node->children();
    uint32_t i = 0;
    if (children) {
        for (; i < children->count() && children->at<CCNode>(i)->zOrder() < 0; ++i)
            index = rebuildIndexInOrder(children->at<CCNode>(i), index);
    }
    if (node != this) {
        static_cast<CCSprite*>(node)->setAtlasIndex(index);
        ++index;
    }
    if (children) {
        for (; i < children->count(); ++i)
            index = rebuildIndexInOrder(children->at<CCNode>(i), index);
    }
    return index;
}

void CCSpriteBatchNode::increaseAtlasCapacity() {
    // Grows by about a third, and by at least one slot even from zero: 0 gives 1, 1 gives 2, and
    // 29 gives 40.
    const uint32_t quantity = (textureAtlas_->capacity() * 4 + 4) / 3;
    if (!textureAtlas_->resizeCapacity(quantity))
        assertionFailure(kCCSpriteBatchNodeSource,
                         "XXX: SpriteSheet#increaseAtlasCapacity SHALL handle this assert");
}

void CCSpriteBatchNode::setTexture(CCTexture2D* texture) {
    textureAtlas_->setTexture(texture);
    updateBlendFunc();
}

void CCSpriteBatchNode::updateBlendFunc() {
    CCTexture2D* texture = textureAtlas_ ? textureAtlas_->texture() : nullptr;
    // Colours not premultiplied by alpha must be multiplied while blending; a missing texture gets
    // the same pair.
    if (!texture || !texture->hasPremultipliedAlpha()) blendFunc_ = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
}

void CCSpriteBatchNode::visit() {
    if (!visible_) return;
    // The batch draws its children itself, in one call.
    beginVisit();
    draw();
    endVisit();
}

void CCSpriteBatchNode::draw() {
    CCNode::draw();
    if (textureAtlas_->totalQuads() == 0) return;
    ccArray* data = descendants_->data;
    for (uint32_t i = 0; i < data->count; ++i) {
        auto* sprite = static_cast<CCSprite*>(data->objects[i]);
        // Sprites that are not dirty keep the quad already in the atlas, so a still batch costs
        // only this check per sprite.
        if (sprite->dirty()) sprite->updateTransform();
    }
    const bool newBlend = blendFunc_.src != CC_BLEND_SRC || blendFunc_.dst != CC_BLEND_DST;
    if (newBlend) glBlendFunc(blendFunc_.src, blendFunc_.dst);
    textureAtlas_->drawQuads();
    // Puts the default pair back, so that nodes drawn later which count on it are not affected.
    if (newBlend) glBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
}

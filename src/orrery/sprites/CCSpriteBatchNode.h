#pragma once
// Draws every sprite under it (its children and their sprite children, recursively) with one GL
// draw call. Their quads live in the node's texture atlas in drawing order; the node keeps that
// order and each sprite's atlas index correct through insertions, removals and reordering.
#include "foundation/objects/Ref.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureAtlas.h"

#include <cstdint>
#include <string>

class CCArray;
class CCSprite;

inline constexpr uint32_t kCCDefaultSpriteBatchCapacity = 29;

class CCSpriteBatchNode : public CCNode, public CCTextureProtocol {
  public:
    // Released when the current event ends.
    static Ref<CCSpriteBatchNode> batchNodeWithTexture(CCTexture2D* texture,
                                                       uint32_t capacity = kCCDefaultSpriteBatchCapacity);
    static Ref<CCSpriteBatchNode> batchNodeWithFile(const std::string& file,
                                                    uint32_t capacity = kCCDefaultSpriteBatchCapacity);
    static Ref<CCSpriteBatchNode> spriteSheetWithTexture(CCTexture2D* texture,
                                                         uint32_t capacity = kCCDefaultSpriteBatchCapacity) {
        return batchNodeWithTexture(texture, capacity);
    }
    static Ref<CCSpriteBatchNode> spriteSheetWithFile(const std::string& file,
                                                      uint32_t capacity = kCCDefaultSpriteBatchCapacity) {
        return batchNodeWithFile(file, capacity);
    }

    CCSpriteBatchNode() = default;
    ~CCSpriteBatchNode() override;
    virtual bool initWithTexture(CCTexture2D* texture, uint32_t capacity);
    bool initWithFile(const std::string& file, uint32_t capacity);

    std::string description() const override;

    // Sprites made for the batch (not inserted until added as children).
    Ref<CCSprite> createSpriteWithRect(CGRect rect);
    void initSprite(CCSprite* sprite, CGRect rect);

    using CCNode::addChild;
    void addChild(CCNode* child, int z, int tag) override;
    void reorderChild(CCNode* child, int z) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeChildAtIndex(uint32_t index, bool cleanup);
    void removeAllChildrenWithCleanup(bool cleanup) override;

    uint32_t atlasIndexForChild(CCSprite* sprite, int z);
    void insertChild(CCSprite* sprite, uint32_t index);
    void removeSpriteFromAtlas(CCSprite* sprite);
    uint32_t highestAtlasIndexInChild(CCSprite* sprite);
    uint32_t lowestAtlasIndexInChild(CCSprite* sprite);
    uint32_t rebuildIndexInOrder(CCNode* node, uint32_t index);
    void increaseAtlasCapacity();
    CCArray* descendants() const { return descendants_.get(); }

    CCTexture2D* texture() const override { return textureAtlas_ ? textureAtlas_->texture() : nullptr; }
    void setTexture(CCTexture2D* texture) override;
    ccBlendFunc blendFunc() const override { return blendFunc_; }
    void setBlendFunc(ccBlendFunc blendFunc) override { blendFunc_ = blendFunc; }
    void updateBlendFunc();
    CCTextureAtlas* textureAtlas() const { return textureAtlas_.get(); }
    void setTextureAtlas(CCTextureAtlas* atlas) { textureAtlas_ = atlas; }

    void visit() override;
    void draw() override;

  protected:
    Ref<CCTextureAtlas> textureAtlas_;
    ccBlendFunc blendFunc_;
    Ref<CCArray> descendants_;
};

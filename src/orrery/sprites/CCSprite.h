#pragma once
// The node that shows a rectangle of a texture as one textured, coloured quad. Self-rendered, it
// holds its texture and draws its quad in node space; batched, its quad lives in a batch node's
// atlas in the batch node's space and is recomputed by updateTransform whenever it is dirty.
// Sprite-sheet frames (rotated and trimmed regions), flips, colour and opacity with
// premultiplied alpha, and a small table of named frame animations are handled here.
#include "foundation/objects/Ref.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/support/ccTypes.h"
#include "orrery/textures/CCTexture2D.h"
#include "platform/media/ImageDecoder.h"

#include <cstdint>
#include <string>
#include <unordered_map>

class CCAnimation;
class CCSpriteBatchNode;
class CCSpriteFrame;
class CCTextureAtlas;

inline constexpr uint32_t kCCSpriteIndexNotInitialized = 0xFFFFFFFF;

enum : int {
    kCCHonorParentTransformTranslate = 1 << 0,
    kCCHonorParentTransformRotate = 1 << 1,
    kCCHonorParentTransformScale = 1 << 2,
    kCCHonorParentTransformSkew = 1 << 3,
    kCCHonorParentTransformAll = 15,
};

struct ccTransformValues {
    CGPoint pos;
    CGPoint scale;
    float rotation = 0;
    CGPoint skew;
    CGPoint ap;
    bool visible = true;
};

class CCSprite : public CCNode, public CCRGBAProtocol, public CCTextureProtocol {
  public:
    // Convenience constructors: released when the current event ends; none when the file gives
    // no texture.
    static Ref<CCSprite> sprite();
    static Ref<CCSprite> spriteWithTexture(CCTexture2D* texture);
    static Ref<CCSprite> spriteWithTexture(CCTexture2D* texture, CGRect rect);
    static Ref<CCSprite> spriteWithFile(const std::string& filename);
    static Ref<CCSprite> spriteWithFile(const std::string& filename, CGRect rect);
    static Ref<CCSprite> spriteWithSpriteFrame(CCSpriteFrame* frame);
    static Ref<CCSprite> spriteWithSpriteFrameName(const std::string& name);
    static Ref<CCSprite> spriteWithCGImage(const Image& image, const std::string& key);
    static Ref<CCSprite> spriteWithBatchNode(CCSpriteBatchNode* batchNode, CGRect rect);

    CCSprite();
    ~CCSprite() override;

    virtual bool init();
    bool initWithTexture(CCTexture2D* texture);
    bool initWithTexture(CCTexture2D* texture, CGRect rect);
    bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, CGRect rect);
    bool initWithSpriteFrame(CCSpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithCGImage(const Image& image, const std::string& key);
    bool initWithCGImage(const Image& image);
    bool initWithBatchNode(CCSpriteBatchNode* batchNode, CGRect rect);
    bool initWithBatchNodeRectInPixels(CCSpriteBatchNode* batchNode, CGRect rect);

    std::string description() const override;

    // Mode.
    void useSelfRender();
    void useBatchNode(CCSpriteBatchNode* batchNode);

    // Texture rectangle and frames.
    void setTextureRect(CGRect rect);
    virtual void setTextureRectInPixels(CGRect rect, bool rotated, CGSize untrimmedSize);
    void updateTextureCoords(CGRect rect);
    void setDisplayFrame(CCSpriteFrame* frame);
    void setDisplayFrame(const std::string& animationName, uint32_t frameIndex);
    void setDisplayFrameWithAnimationName(const std::string& animationName, uint32_t frameIndex);
    bool isFrameDisplayed(CCSpriteFrame* frame) const;
    Ref<CCSpriteFrame> displayedFrame() const;
    void addAnimation(CCAnimation* animation);
    CCAnimation* animationByName(const std::string& name) const;

    bool flipX() const { return flipX_; }
    void setFlipX(bool flip);
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip);
    const CGRect& textureRect() const { return rect_; }
    const CGRect& textureRectInPixels() const { return rectInPixels_; }
    bool textureRectRotated() const { return rectRotated_; }
    const CGPoint& offsetPositionInPixels() const { return offsetPositionInPixels_; }
    // The quad as drawn: a batched sprite's corners are those its batch's atlas holds.
    ccV3F_C4B_T2F_Quad quad() const;

    // Colour, opacity, blending, texture.
    ccColor3B color() const override;
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override { return opacity_; }
    void setOpacity(GLubyte opacity) override;
    void setOpacityModifyRGB(bool modify) override;
    bool doesOpacityModifyRGB() const override { return opacityModifyRGB_; }
    void updateColor();
    void updateBlendFunc();
    CCTexture2D* texture() const override { return texture_.get(); }
    void setTexture(CCTexture2D* texture) override;
    ccBlendFunc blendFunc() const override { return blendFunc_; }
    void setBlendFunc(ccBlendFunc blendFunc) override { blendFunc_ = blendFunc; }

    // Batch bookkeeping.
    bool dirty() const { return spriteDirty_; }
    // Marking a sprite dirty from outside sends its whole quad to the atlas at the next update.
    void setDirty(bool dirty) {
        spriteDirty_ = dirty;
        if (dirty) spriteQuadChanged_ = true;
    }
    uint32_t atlasIndex() const { return atlasIndex_; }
    void setAtlasIndex(uint32_t index) { atlasIndex_ = index; }
    bool usesBatchNode() const { return spriteUsesBatchNode_; }
    void setUsesBatchNode(bool uses) { spriteUsesBatchNode_ = uses; }
    CCTextureAtlas* textureAtlas() const { return textureAtlas_; }
    void setTextureAtlas(CCTextureAtlas* atlas);
    CCSpriteBatchNode* batchNode() const { return batchNode_; }
    void setBatchNode(CCSpriteBatchNode* batchNode) { batchNode_ = batchNode; }
    int honorParentTransform() const { return honorParentTransform_; }
    void setHonorParentTransform(int flags) { honorParentTransform_ = flags; }
    void setDirtyRecursively(bool dirty);
    void getTransformValues(ccTransformValues* values) const;
    virtual void updateTransform();

    // Node operations the sprite replaces.
    void setPosition(CGPoint position) override;
    void setPositionInPixels(CGPoint position) override;
    void setRotation(float rotation) override;
    void setSkewX(float skew) override;
    void setSkewY(float skew) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setScale(float scale) override;
    void setVertexZ(float z) override;
    void setAnchorPoint(CGPoint anchor) override;
    void setIsRelativeAnchorPoint(bool relative) override;
    void setVisible(bool visible) override;
    using CCNode::addChild;
    void addChild(CCNode* child, int z, int tag) override;
    void reorderChild(CCNode* child, int z) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void draw() override;

  protected:
    void setLocalCorners();
    void markDirtyAfterGeometryChange();
    void zeroQuadCorners();
    bool transformThroughParentSprites(CGAffineTransform* result);
    void placeQuadInAtlas(const ccVertex3F& tl, const ccVertex3F& bl, const ccVertex3F& tr,
                          const ccVertex3F& br);

    // What a batched sprite's transform reads besides the node's first line. The quad's corners
    // are the sprite's own while it draws itself or waits for its first update in a batch; from
    // then on they live in the atlas alone (so a moving sprite's frame does not touch this quad),
    // and its colours and texture coordinates go to the atlas when they change.
    CCTextureAtlas* textureAtlas_ = nullptr; // not held: the batch node's atlas
    CCSpriteBatchNode* batchNode_ = nullptr; // not held: the batch node holds this sprite
    uint32_t atlasIndex_ = kCCSpriteIndexNotInitialized;
    int honorParentTransform_ = kCCHonorParentTransformAll;
    CGPoint offsetPositionInPixels_;
    CGRect rectInPixels_;
    ccV3F_C4B_T2F_Quad quad_;

    ccBlendFunc blendFunc_;
    Ref<CCTexture2D> texture_;
    CGRect rect_;
    bool rectRotated_ = false;
    CGPoint unflippedOffsetPositionFromCenter_;
    GLubyte opacity_ = 255;
    ccColor3B color_ = ccWHITE;
    ccColor3B colorUnmodified_ = ccWHITE;
    bool opacityModifyRGB_ = true;
    bool flipX_ = false;
    bool flipY_ = false;
    std::unique_ptr<std::unordered_map<std::string, Ref<CCAnimation>>> animations_;
};

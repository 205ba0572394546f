/*
 * Builds the cover as a sprite batch from one sheet. cover() first obtains the texture, which also
 * puts the sheet's frames in the shared frame cache, and initWithTexture() then looks those frames
 * up by name and lays out the pieces. That order matters, because the lookup finds nothing until
 * the sheet has been read. A missing sheet or frame is logged and gives no cover.
 */
#include "game/gameplay/parallax/ParallaxCoverSprite.h"

#include "foundation/Log.h"
#include "game/shell/resources/FrameResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTextureCache.h"

namespace pello {

namespace {
constexpr const char* kCenter = "CoverCenter.png";
constexpr const char* kLeft = "CoverTerminatorLeft.png";
constexpr const char* kRight = "CoverTerminatorRight.png";

// The sheet's texture, with its frames in the frame cache (read now when the sheet is not loaded).
CCTexture2D* coverTexture() {
    if (!ResourceManager::isInitialized()) return nullptr;
    auto* sheet = dynamic_cast<FrameResource*>(
        ResourceManager::sharedResourceManager()->getResource(ParallaxCoverSprite::kResourceName));
    if (!sheet) return nullptr;
    // A sheet that is not loaded, or whose load failed, is read here directly from its picture and
    // frame list.
    if (sheet->isLoaded() && !sheet->hasFailed()) return sheet->texture();
    const std::string image = sheet->pathToPng(), list = sheet->pathToPlist();
    if (image.empty() || list.empty()) return nullptr;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(image);
    if (texture) CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(list, texture);
    return texture;
}
} // namespace

Ref<ParallaxCoverSprite> ParallaxCoverSprite::cover() {
    CCTexture2D* texture = coverTexture();
    if (!texture) {
        logLine("ParallaxCoverSprite: no sheet %s; the seam is left uncovered", kResourceName);
        return nullptr;
    }
    Ref<ParallaxCoverSprite> made = makeAutoreleased<ParallaxCoverSprite>();
    if (!made->initWithTexture(texture, 8)) return nullptr;
    return made;
}

// The capacity passed in is ignored: 8 leaves room for the five pieces added below.
bool ParallaxCoverSprite::initWithTexture(CCTexture2D* texture, uint32_t) {
    if (!CCSpriteBatchNode::initWithTexture(texture, 8)) return false;
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCSpriteFrame* center = frames->spriteFrameByName(kCenter);
    CCSpriteFrame* left = frames->spriteFrameByName(kLeft);
    CCSpriteFrame* right = frames->spriteFrameByName(kRight);
    if (!center || !left || !right) {
        logLine("ParallaxCoverSprite: the sheet %s lacks its frames", kResourceName);
        return false;
    }
    auto piece = [this](CCSpriteFrame* frame, CGPoint anchor, CGPoint position, int z) {
        Ref<CCSprite> sprite = CCSprite::spriteWithSpriteFrame(frame);
        if (!sprite) return;
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
        sprite->setScaleX(1);
        sprite->setOpacity(255);
        addChild(sprite.get(), z);
    };
    // The centre pieces overlap by one unit: with h = 200 their feet stand at y 0, 199 and 398.
    const float h = center->originalSizeInPixels().height;
    for (int i = 0; i < 3; ++i)
        piece(center, CGPointMake(0.5f, 0), CGPointMake(0, float(i) * (h - 1)), 0);
    // Anchored at its right foot, the left end reaches leftwards from x 0; the right end mirrors
    // it and, at z -1, is drawn beneath the other pieces.
    piece(left, CGPointMake(1, 0), CGPointZero, 0);
    piece(right, CGPointMake(0, 0), CGPointZero, -1);
    return true;
}

} // namespace pello

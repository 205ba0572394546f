// A sprite sheet made in code: an arrow (red left half, blue right half, green top rows) trimmed
// from a larger image and stored twice, once straight and once turned by a quarter turn. The top
// row shows it self-rendered as is, flipped horizontally, flipped vertically and from the turned
// copy; the bottom row shows the same four through one batch node. All eight must look alike
// except for the flips.
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/textures/CCTextureCache.h"

#include <algorithm>
#include <array>

namespace {
// Three times larger on the tablet; smaller windows get what fits four in a row.
float spriteSheetDemoScale(CGSize win) {
    return std::min(3.0f, win.width / 200.0f);
}
constexpr uint32_t kArrowWidth = 32, kArrowHeight = 16;

// The arrow's pixel at column x, row y from the top.
std::array<uint8_t, 4> arrowPixel(uint32_t x, uint32_t y) {
    if (y < 4) return {0, 255, 0, 255};
    return x < kArrowWidth / 2 ? std::array<uint8_t, 4>{255, 0, 0, 255}
                               : std::array<uint8_t, 4>{0, 0, 255, 255};
}

// 128 x 128: the arrow at (0, 0); its turned copy at (64, 0), 16 wide and 32 high, where the
// displayed x runs down the texture and the displayed y (from the bottom) runs across it.
CCTexture2D* arrowSheet() {
    const std::string key = "demo-arrow-sheet";
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* cached = cache->textureForKey(key)) return cached;
    Image image;
    image.width = image.height = 128;
    image.alpha = ImageAlpha::Last;
    image.pixels.assign(128 * 128 * 4, 0);
    auto put = [&](uint32_t x, uint32_t y, std::array<uint8_t, 4> rgba) {
        std::copy(rgba.begin(), rgba.end(), image.pixels.begin() + long((y * 128 + x) * 4));
    };
    for (uint32_t y = 0; y < kArrowHeight; ++y)
        for (uint32_t x = 0; x < kArrowWidth; ++x) {
            put(x, y, arrowPixel(x, y));
            const uint32_t fromBottom = kArrowHeight - 1 - y;
            put(64 + fromBottom, x, arrowPixel(x, y));
        }
    return cache->addCGImage(image, key);
}

void addArrowFrames() {
    CCTexture2D* sheet = arrowSheet();
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    // Trimmed from 40 x 24, its centre 2 right of and 1 below the untrimmed centre.
    frames->addSpriteFrame(
        CCSpriteFrame::create(sheet, CGRectMake(0, 0, 32, 16), false, CGPointMake(2, -1), CGSizeMake(40, 24)),
        "demo-arrow.png");
    frames->addSpriteFrame(
        CCSpriteFrame::create(sheet, CGRectMake(64, 0, 32, 16), true, CGPointMake(2, -1), CGSizeMake(40, 24)),
        "demo-arrow-turned.png");
}

struct ArrowPlacement {
    const char* frame;
    bool flipX, flipY;
};
constexpr ArrowPlacement kArrowPlacements[4] = {
    {"demo-arrow.png", false, false},
    {"demo-arrow.png", true, false},
    {"demo-arrow.png", false, true},
    {"demo-arrow-turned.png", false, false},
};

// Where the arrows stand: column i of 4, row 0 (self-rendered, top) or 1 (batched, bottom).
CGPoint arrowPosition(CGSize win, int column, int row) {
    return CGPointMake(win.width * (0.2f + 0.2f * float(column)), win.height * (row == 0 ? 0.65f : 0.35f));
}

Ref<CCSprite> arrow(const ArrowPlacement& placement, CGPoint position, float scale) {
    Ref<CCSprite> sprite = CCSprite::spriteWithSpriteFrameName(placement.frame);
    sprite->setFlipX(placement.flipX);
    sprite->setFlipY(placement.flipY);
    sprite->setScale(scale);
    sprite->setPosition(position);
    return sprite;
}
} // namespace

Ref<CCScene> makeSpriteSheetScene() {
    addArrowFrames();
    Ref<CCScene> scene = CCScene::node();
    const CGSize win = CCDirector::sharedDirector()->winSize();
    Ref<CCSpriteBatchNode> batch = CCSpriteBatchNode::batchNodeWithTexture(arrowSheet());
    scene->addChild(batch);
    for (int i = 0; i < 4; ++i) {
        scene->addChild(arrow(kArrowPlacements[i], arrowPosition(win, i, 0), spriteSheetDemoScale(win)));
        batch->addChild(arrow(kArrowPlacements[i], arrowPosition(win, i, 1), spriteSheetDemoScale(win)));
    }
    return scene;
}

// A frame animation: four frames of a sheet made in code (red, green, blue and yellow squares,
// each with a white bar at a different height), shown a quarter second each, forever; beside it
// the same animation reversed, and a third sprite that shows single frames of the named animation
// from the animation cache.
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCAnimate.h"
#include "orrery/sprites/CCAnimation.h"
#include "orrery/sprites/CCAnimationCache.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/textures/CCTextureCache.h"

#include <array>

namespace {
constexpr float kFrameAnimationDelay = 0.25f;
constexpr float kFrameAnimationScale = 4;
constexpr std::array<std::array<uint8_t, 3>, 4> kFrameColours = {
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}}};

// 128 x 32: frame i at (32 i, 0), 32 x 32, with a white bar 4 rows high at row 4 + 6 i.
CCTexture2D* framesSheet() {
    const std::string key = "demo-frames-sheet";
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* cached = cache->textureForKey(key)) return cached;
    Image image;
    image.width = 128;
    image.height = 32;
    image.alpha = ImageAlpha::None;
    image.pixels.resize(128 * 32 * 4);
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 128; ++x) {
            const uint32_t frame = x / 32;
            const bool bar = y >= 4 + 6 * frame && y < 8 + 6 * frame;
            uint8_t* p = &image.pixels[(y * 128 + x) * 4];
            for (int c = 0; c < 3; ++c)
                p[c] = bar ? 255 : kFrameColours[frame][std::size_t(c)];
            p[3] = 255;
        }
    return cache->addCGImage(image, key);
}

Ref<CCAnimation> squaresAnimation() {
    Ref<CCAnimation> animation = CCAnimation::animationWithName("squares", kFrameAnimationDelay);
    for (int i = 0; i < 4; ++i)
        animation->addFrameWithTexture(framesSheet(), CGRectMake(float(i) * 32, 0, 32, 32));
    return animation;
}

CGPoint animationPosition(CGSize win, int column) {
    return CGPointMake(win.width * (0.25f + 0.25f * float(column)), win.height * 0.5f);
}
} // namespace

Ref<CCScene> makeFrameAnimationScene() {
    Ref<CCScene> scene = CCScene::node();
    const CGSize win = CCDirector::sharedDirector()->winSize();
    Ref<CCAnimation> animation = squaresAnimation();
    CCAnimationCache::sharedAnimationCache()->addAnimation(animation, "squares");

    Ref<CCSprite> forward = CCSprite::spriteWithTexture(framesSheet(), CGRectMake(0, 0, 32, 32));
    forward->setScale(kFrameAnimationScale);
    forward->setPosition(animationPosition(win, 0));
    forward->runAction(CCRepeatForever::actionWithAction(CCAnimate::actionWithAnimation(animation, false)));
    scene->addChild(forward);

    Ref<CCSprite> backward = CCSprite::spriteWithTexture(framesSheet(), CGRectMake(0, 0, 32, 32));
    backward->setScale(kFrameAnimationScale);
    backward->setPosition(animationPosition(win, 1));
    Ref<CCFiniteTimeAction> reversed = CCAnimate::actionWithAnimation(animation, false)->reverse();
    backward->runAction(CCRepeatForever::actionWithAction(static_cast<CCActionInterval*>(reversed.get())));
    scene->addChild(backward);

    Ref<CCSprite> still = CCSprite::spriteWithTexture(framesSheet(), CGRectMake(0, 0, 32, 32));
    still->setScale(kFrameAnimationScale);
    still->setPosition(animationPosition(win, 2));
    still->setDisplayFrameWithAnimationName("squares", 2);
    scene->addChild(still);
    return scene;
}

/*
 * Checks how a frame animation chooses, restores or keeps a sprite's texture rectangle, how it is
 * reversed, copied and stored by name, and how a tween feeds numbers to an object through a key.
 * The animations are cut from one texture in 8-pixel columns, so the x of a sprite's rectangle
 * tells which frame is showing. Actions are stepped by hand through startWithTarget, update and
 * stop, with no director running, and update takes progress from 0 to 1, not seconds.
 */
#include "orrery/TextureTestGL.h"

#include "orrery/actions/CCActionTween.h"
#include "orrery/sprites/CCAnimate.h"
#include "orrery/sprites/CCAnimation.h"
#include "orrery/sprites/CCAnimationCache.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/support/CCArray.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
Ref<CCTexture2D> blankTexture() {
    std::vector<uint8_t> pixels(64 * 64 * 4, 255);
    auto texture = makeRef<CCTexture2D>();
    texture->initWithData(pixels.data(), CCTextureFormat::RGBA8888, 64, 64, CGSizeMake(64, 64));
    return texture;
}

// Four frames side by side, 8 pixels wide each.
Ref<CCAnimation> fourFrames(CCTexture2D* texture, float delay) {
    // The delay counts for each frame, so 0.25 gives an animation of 4 x 0.25 = 1 second. The
    // cache test later looks the animation up in a sprite by this name.
    auto animation = CCAnimation::animationWithName("walk", delay);
    for (int i = 0; i < 4; ++i)
        animation->addFrameWithTexture(texture, CGRectMake(float(i) * 8, 0, 8, 8));
    return animation;
}

// Undoes the layout of fourFrames: x 16 is frame 2. A rectangle at x 40 would read as 5, which is
// none of the four.
int shownFrame(const CCSprite* sprite) {
    return int(sprite->textureRect().origin.x / 8);
}

class Gauge : public Object {
  public:
    bool setNumberForKey(const std::string& key, double value) override {
        if (key != "level") return false;
        level = float(value);
        ++sets;
        return true;
    }
    float level = 0;
    int sets = 0;
};
} // namespace

using AnimationTest = TextureGLTest;

TEST_F(AnimationTest, AnimateShowsFramesByProgressAndRestores) {
    auto texture = blankTexture();
    auto animation = fourFrames(texture, 0.25f);
    auto sprite = CCSprite::spriteWithTexture(texture, CGRectMake(40, 40, 8, 8));
    auto animate = CCAnimate::actionWithAnimation(animation);
    EXPECT_FLOAT_EQ(animate->duration(), 1.0f);
    animate->startWithTarget(sprite);
    // Each frame covers a quarter of the progress and starts exactly on its boundary, so 0.25
    // already shows frame 1. At the end 1.0 x 4 is 4, one past the last frame, and frame 3 has to
    // be held.
    const std::pair<float, int> steps[] = {{0, 0},    {0.24f, 0}, {0.25f, 1}, {0.49f, 1},
                                           {0.5f, 2}, {0.74f, 2}, {0.75f, 3}, {1.0f, 3}};
    for (auto [t, frame] : steps) {
        animate->update(t);
        EXPECT_EQ(shownFrame(sprite), frame) << t;
    }
    animate->stop();
    EXPECT_EQ(sprite->textureRect(), CGRectMake(40, 40, 8, 8)) << "the original frame is shown again";

    auto keep = CCAnimate::actionWithAnimation(animation, false);
    keep->startWithTarget(sprite);
    keep->update(1.0f);
    keep->stop();
    EXPECT_EQ(shownFrame(sprite), 3);
}

TEST_F(AnimationTest, FramesAlreadyShownAreNotSetAgain) {
    auto texture = blankTexture();
    auto sprite = CCSprite::spriteWithTexture(texture, CGRectMake(0, 0, 8, 8));
    auto animate = CCAnimate::actionWithDuration(2.0f, fourFrames(texture, 0.25f), false);
    animate->startWithTarget(sprite);
    // Progress 0.1 and 0.2 both fall in frame 0, while 0.3 falls in frame 1 (0.3 x 4 = 1.2). The
    // odd size set in between is a marker that lasts until a frame is really set.
    animate->update(0.1f);
    // Same rectangle, other untrimmed size: setting the frame again would bring back 8 x 8.
    sprite->setTextureRectInPixels(CGRectMake(0, 0, 8, 8), false, CGSizeMake(20, 20));
    animate->update(0.2f);
    EXPECT_EQ(sprite->contentSize(), CGSizeMake(20, 20));
    animate->update(0.3f);
    EXPECT_EQ(sprite->contentSize(), CGSizeMake(8, 8));
    EXPECT_EQ(shownFrame(sprite), 1);
}

TEST_F(AnimationTest, ReverseRunsTheFramesBackwards) {
    auto texture = blankTexture();
    auto sprite = CCSprite::spriteWithTexture(texture, CGRectMake(0, 0, 8, 8));
    auto forward = CCAnimate::actionWithAnimation(fourFrames(texture, 0.25f), false);
    Ref<CCFiniteTimeAction> reversed = forward->reverse();
    EXPECT_FLOAT_EQ(reversed->duration(), 1.0f);
    reversed->startWithTarget(sprite);
    std::vector<int> shown;
    for (float t : {0.0f, 0.3f, 0.6f, 0.9f}) {
        reversed->update(t);
        shown.push_back(shownFrame(sprite));
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
    auto copy = forward->copyAs<CCAnimate>();
    EXPECT_EQ(copy->animation(), forward->animation());
}

TEST_F(AnimationTest, CacheStoresByNameAndSpritesPickFrames) {
    auto texture = blankTexture();
    auto* cache = CCAnimationCache::sharedAnimationCache();
    auto first = fourFrames(texture, 0.1f), second = fourFrames(texture, 0.2f);
    // Both animations were made with the name "walk"; the cache goes by the name passed here, and
    // the later one replaces the earlier.
    cache->addAnimation(first, "run");
    cache->addAnimation(second, "run");
    EXPECT_EQ(cache->animationByName("run"), second.get());
    EXPECT_EQ(cache->animationByName("jump"), nullptr);
    auto sprite = CCSprite::spriteWithTexture(texture, CGRectMake(0, 0, 8, 8));
    sprite->setDisplayFrameWithAnimationName("run", 2);
    EXPECT_EQ(shownFrame(sprite), 2);
    // The sprite's own store goes by the animation's name instead, hence "walk" below.
    sprite->addAnimation(first);
    EXPECT_EQ(sprite->animationByName("walk"), first.get());
    sprite->setDisplayFrame("walk", 1);
    EXPECT_EQ(shownFrame(sprite), 1);
    cache->removeAnimationByName("run");
    EXPECT_EQ(cache->animationByName("run"), nullptr);
    // The cache is shared by the whole process. After the purge it is asked for afresh, and the
    // pointer from the start of the test is not used again.
    CCAnimationCache::purgeSharedAnimationCache();
    EXPECT_EQ(CCAnimationCache::sharedAnimationCache()->count(), 0u);
}

TEST_F(AnimationTest, TweenDrivesANamedProperty) {
    auto gauge = makeRef<Gauge>();
    auto tween = CCActionTween::actionWithDuration(1.0f, "level", 10, 20);
    tween->startWithTarget(gauge);
    for (auto [t, value] : {std::pair{0.0f, 10.0f}, std::pair{0.5f, 15.0f}, std::pair{1.0f, 20.0f}}) {
        tween->update(t);
        EXPECT_FLOAT_EQ(gauge->level, value);
    }
    Ref<CCFiniteTimeAction> back = tween->reverse();
    back->startWithTarget(gauge);
    back->update(0);
    EXPECT_FLOAT_EQ(gauge->level, 20);
    back->update(1);
    EXPECT_FLOAT_EQ(gauge->level, 10);
}

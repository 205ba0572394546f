// The orrery-demo frame-animation scene under a running director: the animated sprite shows frame
// i from i quarter seconds on, the reversed one the frames backwards, the third a cached frame.
#include "orrery/DirectorTestFixture.h"

#include "orrery/sprites/CCAnimationCache.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/textures/CCTextureCache.h"

// The scene itself, as orrery-demo shows it.
#include "../tools/orrery-demo/scenes/FrameAnimationScene.cpp"

class AnimationSceneTest : public DirectorCachesTest {
  protected:
    // The colour at the lower part of a sprite (below every frame's white bar).
    std::array<int, 3> colourOf(int column) {
        const CGPoint centre = animationPosition(director->winSize(), column);
        uint8_t p[4];
        Screenshot::readPixel(int(centre.x), int(centre.y - 12 * kFrameAnimationScale), p);
        return {p[0], p[1], p[2]};
    }
    static std::array<int, 3> frameColour(int frame) {
        return {kFrameColours[std::size_t(frame)][0], kFrameColours[std::size_t(frame)][1],
                kFrameColours[std::size_t(frame)][2]};
    }
};

TEST_F(AnimationSceneTest, FramesChangeEveryQuarterSecond) {
    director->setProjection(kCCDirectorProjection2D);
    director->runWithScene(makeFrameAnimationScene());
    double elapsed = 0;
    // Sample in the middle of each quarter second, twice round.
    for (int step = 0; step < 8; ++step) {
        const double target = 0.125 + 0.25 * step;
        runFor(target - elapsed);
        elapsed = target;
        const int frame = step % 4;
        EXPECT_EQ(colourOf(0), frameColour(frame)) << "forward at " << target;
        EXPECT_EQ(colourOf(1), frameColour(3 - frame)) << "reversed at " << target;
        EXPECT_EQ(colourOf(2), frameColour(2)) << "cached frame at " << target;
    }
}

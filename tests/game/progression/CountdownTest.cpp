/*
 * Plays a countdown of four pictures in a running scene and checks which picture shows at which
 * time. It also checks that the target is called once and that the countdown then leaves the
 * scene. The countdown does not keep its target alive, and a target that is gone is not called.
 */
#include "RunProgressionTestSupport.h"

#include "game/progression/Countdown321Object.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSprite.h"

using namespace pello;

namespace {
class Target : public Object {
  public:
    int calls = 0;
};
} // namespace

class CountdownTest : public RunProgressionTest {
  protected:
    void SetUp() override {
        RunProgressionTest::SetUp();
        addFrames({"countdown_3.png", "countdown_2.png", "countdown_1.png", "countdown_Go.png"});
        scene_ = CCScene::node();
        director->runWithScene(scene_);
        frame();
    }
    void TearDown() override {
        scene_ = nullptr;
        RunProgressionTest::TearDown();
    }
    Ref<CCScene> scene_;
};

TEST_F(CountdownTest, PicturesFollowHalfASecondApartAndTheCallbackComesOnceAtOneSeventyFive) {
    Ref<Target> target = makeRef<Target>();
    Ref<Countdown321Object> countdown = Countdown321Object::countdownWithTarget(
        target.get(), [](Object* t) { static_cast<Target*>(t)->calls++; });
    scene_->addChild(countdown);
    ASSERT_EQ(countdown->children()->count(), 4u);
    // The children lie in the order in which they appear, so index 0 is the first picture to show.
    auto picture = [&](std::size_t i) {
        return static_cast<CCSprite*>(countdown->children()->objectAtIndex(i));
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(picture(i)->visible());
        EXPECT_FLOAT_EQ(picture(i)->scale(), 2.0f);
    }
    // Which pictures show at each moment (each shows for 0.5 s, shrinking from twice its size).
    struct Moment {
        float at;
        bool shown[4];
    };
    // The first three moments lie in the middle of their half-second slots. The last is 1.70 and
    // not 1.75, because the callback is due at 1.75 s and must still be outstanding.
    const Moment moments[] = {{0.25f, {true, false, false, false}},
                              {0.75f, {false, true, false, false}},
                              {1.25f, {false, false, true, false}},
                              {1.70f, {false, false, false, true}}};
    float now = 0;
    frame(); // actions begin with the first frame after they were added
    for (const Moment& moment : moments) {
        // play() takes a duration, so the difference is passed: 0.75 - 0.25 = 0.5 s.
        play(moment.at - now);
        now = moment.at;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(picture(i)->visible(), moment.shown[i]) << moment.at << " " << i;
    }
    EXPECT_EQ(target->calls, 0);
    // 1.70 + 0.1 = 1.80 s, just past the callback.
    play(0.1f);
    EXPECT_EQ(target->calls, 1);
    play(1.0f);
    EXPECT_EQ(target->calls, 1);
    EXPECT_FALSE(countdown->parent()) << "the countdown leaves 0.5 s after the call";
}

TEST_F(CountdownTest, AGoneTargetIsNotCalled) {
    int calls = 0;
    Ref<Target> target = makeRef<Target>();
    Ref<Countdown321Object> countdown =
        Countdown321Object::countdownWithTarget(target.get(), [&calls](Object*) { calls++; });
    scene_->addChild(countdown);
    // This drops the test's only reference before any time is played, so the target is gone well
    // before the call falls due.
    target = nullptr;
    play(2.5f);
    EXPECT_EQ(calls, 0);
}

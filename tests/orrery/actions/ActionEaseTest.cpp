/*
 * Checks the easing actions by what they pass on: the fixture's helper wraps a ProbeAction in an
 * ease, updates the ease at one progress value and reads back what the probe received. The value
 * tests compare that number with closed formulas, first at the two ends and then along each family
 * of curves. Later tests turn to reversing and copying, where the wrapped action matters as well,
 * and to one full run through runAction and frame(). The death tests at the end pin the messages
 * for misuse.
 */
#include "orrery/EngineTestSupport.h"

#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionMotion.h"

#include <cmath>

namespace {
class ActionEaseTest : public EngineTest {
  protected:
    // Probes write here through a raw pointer, so the log belongs to the fixture and outlives the
    // helper call that made them.
    std::vector<std::string> log;

    // What the ease passes its inner action at progress t.
    template <class Ease, class... Args> float eased(float t, Args... args) {
        // Neither action is started, so this works only for eases whose update depends on t and
        // their own settings. The last value is read without a check: an ease that forwarded
        // nothing would leave the vector empty.
        auto inner = makeRef<ProbeAction>(1, &log, "inner");
        auto ease = Ease::actionWithAction(inner.get(), args...);
        ease->update(t);
        return inner->values.back();
    }
};
} // namespace

TEST_F(ActionEaseTest, ExactEndPointValues) {
    EXPECT_EQ(eased<CCEaseExponentialIn>(0), 0);
    // The exponential curves do not all meet their ends. In stops 0.001 short of 1, and InOut runs
    // from 2^-11 = 0.00048828125 to 1 - 2^-11 = 0.99951171875, hence the exact comparisons.
    EXPECT_EQ(eased<CCEaseExponentialIn>(1), 0.999f);
    EXPECT_EQ(eased<CCEaseExponentialOut>(1), 1);
    EXPECT_EQ(eased<CCEaseExponentialInOut>(0), 0.00048828125f);
    EXPECT_EQ(eased<CCEaseExponentialInOut>(1), 0.99951171875f);
    EXPECT_EQ(eased<CCEaseExponentialOut>(0.5f), 1 - exp2f(-5));
    // Rate, elastic and bounce eases must give the ends exactly; the sine and back eases are
    // allowed rounding error.
    for (float t : {0.0f, 1.0f}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(eased<CCEaseIn>(t, 2.0f), t);
        EXPECT_EQ(eased<CCEaseOut>(t, 3.0f), t);
        EXPECT_EQ(eased<CCEaseInOut>(t, 2.0f), t);
        EXPECT_EQ(eased<CCEaseElasticIn>(t), t);
        EXPECT_EQ(eased<CCEaseElasticOut>(t), t);
        EXPECT_EQ(eased<CCEaseElasticInOut>(t), t);
        EXPECT_EQ(eased<CCEaseBounceOut>(t), t);
        EXPECT_EQ(eased<CCEaseBounceIn>(t), t);
        EXPECT_EQ(eased<CCEaseBounceInOut>(t), t);
        EXPECT_NEAR(eased<CCEaseSineIn>(t), t, 1e-6);
        EXPECT_NEAR(eased<CCEaseSineOut>(t), t, 1e-6);
        EXPECT_NEAR(eased<CCEaseSineInOut>(t), t, 1e-6);
        EXPECT_NEAR(eased<CCEaseBackIn>(t), t, 1e-6);
        EXPECT_NEAR(eased<CCEaseBackOut>(t), t, 1e-6);
        EXPECT_NEAR(eased<CCEaseBackInOut>(t), t, 1e-6);
    }
}

TEST_F(ActionEaseTest, RateEases) {
    EXPECT_EQ(eased<CCEaseIn>(0.5f, 2.0f), 0.25f);
    EXPECT_EQ(eased<CCEaseOut>(0.25f, 2.0f), 0.5f);
    EXPECT_EQ(eased<CCEaseInOut>(0.5f, 2.0f), 0.5f);
    // In the second half u is negative, so the formula's sign depends on whether the rate is even
    // or odd. At t = 0.75, u = -0.5: rate 2 gives -0.5 * (0.25 - 2) = 0.875 and rate 3 gives 0.5 *
    // (-0.125 + 2) = 0.9375.
    for (float t : {0.6f, 0.75f, 0.9f}) {
        float u = 2 * t - 2;
        EXPECT_NEAR(eased<CCEaseInOut>(t, 2.0f), -0.5f * (u * u - 2), 1e-6) << t;
        EXPECT_NEAR(eased<CCEaseInOut>(t, 3.0f), 0.5f * (u * u * u + 2), 1e-6) << t;
    }
    // A fractional rate stays a real, symmetric curve.
    EXPECT_NEAR(eased<CCEaseInOut>(0.75f, 2.5f), 1 - eased<CCEaseInOut>(0.25f, 2.5f), 1e-6);
    // Here u = 2 * 0.9 - 2 = -0.2, and a negative base raised to 1.5 with powf would be NaN.
    EXPECT_FALSE(std::isnan(eased<CCEaseInOut>(0.9f, 1.5f)));
}

TEST_F(ActionEaseTest, ElasticValues) {
    const float pi = 3.1415927f;
    // The shift inside the sine is a quarter of the period: 0.075 for the default 0.3, and 0.15
    // for the 0.6 given below.
    EXPECT_FLOAT_EQ(eased<CCEaseElasticOut>(0.5f), 1 + exp2f(-5) * sinf((0.5f - 0.075f) * pi * 2 / 0.3f));
    EXPECT_FLOAT_EQ(eased<CCEaseElasticIn>(0.5f), -exp2f(-5) * sinf((-0.5f - 0.075f) * pi * 2 / 0.3f));
    EXPECT_FLOAT_EQ(eased<CCEaseElasticOut>(0.5f, 0.6f),
                    1 + exp2f(-5) * sinf((0.5f - 0.15f) * pi * 2 / 0.6f));

    // A zero period becomes 0.45 in the first update inside (0, 1) and stays so.
    auto inner = makeRef<ProbeAction>(1, &log, "inner");
    auto inOut = CCEaseElasticInOut::actionWithAction(inner.get(), 0);
    inOut->update(0);
    EXPECT_EQ(inOut->period(), 0);
    inOut->update(0.75f);
    EXPECT_EQ(inOut->period(), 0.45000002f);
    float s = 0.45000002f / 4;
    // Progress 0.75 lies in the second half, where it becomes 2 * 0.75 - 1 = 0.5; the swing is
    // halved and added to 1.
    EXPECT_FLOAT_EQ(inner->values.back(), exp2f(-5) * sinf((0.5f - s) * pi * 2 / 0.45000002f) * 0.5f + 1);
}

TEST_F(ActionEaseTest, BounceTimeCurve) {
    EXPECT_EQ(CCEaseBounce::bounceTime(1), 7.5625f * (1 - 2.625f / 2.75f) * (1 - 2.625f / 2.75f) + 0.984375f);
    EXPECT_NEAR(CCEaseBounce::bounceTime(1), 1, 1e-6);
    // The low points between bounces, each closer to 1 than the one before.
    const struct {
        float t, value;
    } minima[] = {{1.5f / 2.75f, 0.75f}, {2.25f / 2.75f, 0.9375f}, {2.625f / 2.75f, 0.984375f}};
    for (auto m : minima)
        EXPECT_FLOAT_EQ(CCEaseBounce::bounceTime(m.t), m.value) << m.t;
    // Neighbouring arcs meet at 1 at these times, so a wrong branch limit or offset shows up as a
    // jump here.
    for (float join : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f})
        EXPECT_NEAR(CCEaseBounce::bounceTime(join), 1, 1e-5);
    EXPECT_FLOAT_EQ(CCEaseBounce::bounceTime(0.2f), 7.5625f * 0.04f);
    // BounceIn is the out curve turned round in both time and value. BounceInOut squeezes that
    // into its first half, so 0.25 reads the curve at 0.5.
    EXPECT_FLOAT_EQ(eased<CCEaseBounceIn>(0.3f), 1 - CCEaseBounce::bounceTime(0.7f));
    EXPECT_FLOAT_EQ(eased<CCEaseBounceInOut>(0.25f), (1 - CCEaseBounce::bounceTime(0.5f)) * 0.5f);
}

TEST_F(ActionEaseTest, BackEasesOvershoot) {
    float lowest = 1;
    // Steps of a hundredth come close enough to the bottom of the dip for the 0.001 tolerance.
    for (int i = 0; i <= 100; ++i)
        lowest = std::min(lowest, eased<CCEaseBackIn>(i / 100.0f));
    EXPECT_NEAR(lowest, -0.1f, 0.001f);
    EXPECT_GT(eased<CCEaseBackOut>(0.6f), 1);
    EXPECT_LT(eased<CCEaseBackInOut>(0.1f), 0);
    EXPECT_GT(eased<CCEaseBackInOut>(0.9f), 1);
}

TEST_F(ActionEaseTest, ReversesMirrorTheEase) {
    auto move = CCMoveBy::actionWithDuration(2, CGPoint{10, 0});
    auto ease = CCEaseOut::actionWithAction(move.get(), 3);
    auto reversed = ease->reverse().cast<CCEaseOut>();
    ASSERT_TRUE(reversed);
    // The reverse takes the reciprocal rate and also reverses the inner move, which is why full
    // progress ends at -10.
    EXPECT_FLOAT_EQ(reversed->rate(), 1.0f / 3);
    auto node = makeRef<CCNode>();
    reversed->startWithTarget(node.get());
    reversed->update(1);
    EXPECT_FLOAT_EQ(node->position().x, -10);

    auto inner = CCMoveBy::actionWithDuration(1, CGPoint{1, 0});
    // In and Out swap when reversed, while InOut turns into its own kind.
    EXPECT_TRUE(CCEaseExponentialIn::actionWithAction(inner.get())->reverse().cast<CCEaseExponentialOut>());
    EXPECT_TRUE(CCEaseSineOut::actionWithAction(inner.get())->reverse().cast<CCEaseSineIn>());
    EXPECT_TRUE(CCEaseBounceIn::actionWithAction(inner.get())->reverse().cast<CCEaseBounceOut>());
    EXPECT_TRUE(CCEaseBackOut::actionWithAction(inner.get())->reverse().cast<CCEaseBackIn>());
    auto elastic = CCEaseElasticIn::actionWithAction(inner.get(), 0.4f)->reverse().cast<CCEaseElasticOut>();
    ASSERT_TRUE(elastic);
    EXPECT_FLOAT_EQ(elastic->period(), 0.4f);
    EXPECT_TRUE(CCEaseBackInOut::actionWithAction(inner.get())->reverse().cast<CCEaseBackInOut>());
    auto copy = CCEaseElasticOut::actionWithAction(inner.get(), 0.7f)->copyAs<CCEaseElasticOut>();
    EXPECT_FLOAT_EQ(copy->period(), 0.7f);
    // A copy needs an inner action of its own, since an action holds the target and start state of
    // one run.
    EXPECT_NE(copy->innerAction(), inner.get());
}

TEST_F(ActionEaseTest, EaseRunsWithItsInnerDuration) {
    auto node = makeRef<CCNode>();
    node->onEnter();
    auto ease = CCEaseIn::actionWithAction(CCMoveBy::actionWithDuration(1, CGPoint{100, 0}).get(), 2);
    EXPECT_EQ(ease->duration(), 1);
    node->runAction(ease.get());
    // The first frame counts as 0, so the second reaches half the duration: 0.5 squared is 0.25,
    // or 25 of 100 points. The third completes the move.
    frame(0.5f);
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->position().x, 25);
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->position().x, 100);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

using ActionEaseDeathTest = ActionEaseTest;

TEST_F(ActionEaseDeathTest, MisuseStops) {
    EXPECT_DEATH(CCEaseIn::actionWithAction(nullptr, 2), "Ease: arguments must be non-nil");
    auto inner = CCMoveBy::actionWithDuration(1, CGPoint{1, 0});
    // The base elastic ease has no direction to mirror, so reverse has to stop instead of
    // returning something.
    EXPECT_DEATH(CCEaseElastic::actionWithAction(inner.get())->reverse(), "Override me");
}

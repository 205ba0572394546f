/*
 * Reshapes the timing of an interval action without changing what it does. Each ease wraps an
 * inner action of the same duration, starts and stops it together with itself, and turns its own
 * progress t into another value that it hands to the inner action's update(). That value may leave
 * the range 0 to 1 for the elastic and back curves, so inner actions have to cope with it. Copies
 * and reversals build a new ease around a copied or reversed inner action, through virtual makers
 * that keep the concrete class and its parameter.
 */
#include "orrery/actions/CCActionEase.h"

#include "foundation/Assert.h"
#include "orrery/support/ccUtils.h"

#include <cmath>

namespace {
constexpr const char* kCCActionEaseSource = "libs/Orrery/CCActionEase";
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kBackOvershoot = 1.70158f;

// This runs while the base class is being initialised, ahead of the constructor body, so the null
// check has to sit here, before the duration is read.
float checkedDuration(CCActionInterval* action) {
    PELLO_ASSERT(action != nullptr, kCCActionEaseSource, "Ease: arguments must be non-nil");
    return action->duration();
}

// An owned ease of class E around the reverse of `inner`, handed to the autorelease pool.
template <class E, class... Args>
Ref<CCFiniteTimeAction> easeAroundReverse(const CCActionInterval* inner, Args... args) {
    // The local reference keeps the reversed action alive until the new ease has taken hold of it.
    Ref<CCActionInterval> reversed = inner->reverseInterval();
    return ccAutoreleased(Ref<CCFiniteTimeAction>(makeRef<E>(reversed.get(), args...)));
}
} // namespace

// --- CCActionEase

Ref<CCActionEase> CCActionEase::actionWithAction(CCActionInterval* action) {
    return makeAutoreleased<CCActionEase>(action);
}

CCActionEase::CCActionEase(CCActionInterval* action)
    : CCActionInterval(checkedDuration(action)), other_(action) {}

CCActionEase::~CCActionEase() = default;

// The hook through which copy() and the default reverse() create an ease of the right class. A
// subclass that does not override it would be copied as a plain CCActionEase.
Ref<CCActionEase> CCActionEase::makeLike(CCActionInterval* action) const {
    return makeRef<CCActionEase>(action);
}

Ref<Object> CCActionEase::copy() const {
    return makeLike(other_->copyAs<CCActionInterval>().get());
}

// The inner action needs the target too, since its update() changes that target directly. It is
// driven by update() alone and is not stepped from here.
void CCActionEase::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    other_->startWithTarget(target);
}

void CCActionEase::stop() {
    other_->stop();
    CCActionInterval::stop();
}

void CCActionEase::update(float t) {
    other_->update(t);
}

// The default reversal keeps the same curve and reverses only the inner action; eases whose curve
// has a counterpart override it.
Ref<CCFiniteTimeAction> CCActionEase::reverse() const {
    Ref<CCActionInterval> reversed = other_->reverseInterval();
    return ccAutoreleased(Ref<CCFiniteTimeAction>(makeLike(reversed.get())));
}

// --- CCEaseRateAction and the rate eases

Ref<CCEaseRateAction> CCEaseRateAction::actionWithAction(CCActionInterval* action, float rate) {
    return makeAutoreleased<CCEaseRateAction>(action, rate);
}

CCEaseRateAction::CCEaseRateAction(CCActionInterval* action, float rate)
    : CCActionEase(action), rate_(rate) {}

// Adds the stored rate, so that copy() in the base class works for the rate eases without knowing
// about rates.
Ref<CCActionEase> CCEaseRateAction::makeLike(CCActionInterval* action) const {
    return makeWithRate(action, rate_);
}

Ref<CCActionEase> CCEaseRateAction::makeWithRate(CCActionInterval* action, float rate) const {
    return makeRef<CCEaseRateAction>(action, rate);
}

// The class stays the same and the rate is inverted: reversing an ease of rate 2 gives one of rate
// 0.5 around the reversed inner action.
Ref<CCFiniteTimeAction> CCEaseRateAction::reverse() const {
    Ref<CCActionInterval> reversed = other_->reverseInterval();
    return ccAutoreleased(Ref<CCFiniteTimeAction>(makeWithRate(reversed.get(), 1 / rate_)));
}

// Generates the factory and the maker for one rate ease. makeWithRate() has to be overridden in
// each class, because both copy() and reverse() end there to get the concrete type.
#define CC_DEFINE_RATE_EASE(Name)                                                                            \
    Ref<Name> Name::actionWithAction(CCActionInterval* action, float rate) {                                 \
        return makeAutoreleased<Name>(action, rate);                                                         \
    }                                                                                                        \
    Ref<CCActionEase> Name::makeWithRate(CCActionInterval* action, float rate) const {                       \
        return makeRef<Name>(action, rate);                                                                  \
    }

CC_DEFINE_RATE_EASE(CCEaseIn)
CC_DEFINE_RATE_EASE(CCEaseOut)
CC_DEFINE_RATE_EASE(CCEaseInOut)

void CCEaseIn::update(float t) {
    // With a rate above 1 the start is slow: rate 2 turns t = 0.5 into 0.25.
    other_->update(powf(t, rate_));
}

void CCEaseOut::update(float t) {
    // The inverse power makes the start fast: rate 2 turns t = 0.25 into 0.5.
    other_->update(powf(t, 1 / rate_));
}

void CCEaseInOut::update(float t) {
    // Doubling t splits the run into two halves. In the first, rate 2 at t = 0.25 gives u = 0.5
    // and a result of 0.125.
    float u = t * 2;
    if (u < 1) {
        other_->update(0.5f * powf(u, rate_));
        return;
    }
    if (rate_ != truncf(rate_)) {
        // A negative base has no real power for a fractional rate: mirror the first half
        // instead, which is the same curve for whole rates.
        other_->update(1 - 0.5f * powf(2 - u, rate_));
        return;
    }
    // Odd whole rates mirror the curve upwards, even ones need the sign flipped.
    float sign = static_cast<int>(rate_) % 2 != 0 ? 1.0f : -1.0f;
    // At t = 0.75, u - 2 is -0.5. Rate 2 gives -0.5 * (0.25 - 2) = 0.875, and rate 3 gives 0.5 *
    // (-0.125 + 2) = 0.9375.
    other_->update(sign * 0.5f * (powf(u - 2, rate_) + 2 * sign));
}

// --- Exponential, sine, back and bounce eases without parameters

#define CC_DEFINE_EASE(Name)                                                                                 \
    Ref<Name> Name::actionWithAction(CCActionInterval* action) {                                             \
        return makeAutoreleased<Name>(action);                                                               \
    }                                                                                                        \
    Ref<CCActionEase> Name::makeLike(CCActionInterval* action) const {                                       \
        return makeRef<Name>(action);                                                                        \
    }

// The macro leaves out reverse(), because each of these classes names its own counterpart further
// down.
CC_DEFINE_EASE(CCEaseExponentialIn)
CC_DEFINE_EASE(CCEaseExponentialOut)
CC_DEFINE_EASE(CCEaseExponentialInOut)
CC_DEFINE_EASE(CCEaseSineIn)
CC_DEFINE_EASE(CCEaseSineOut)
CC_DEFINE_EASE(CCEaseSineInOut)
CC_DEFINE_EASE(CCEaseBounceIn)
CC_DEFINE_EASE(CCEaseBounceOut)
CC_DEFINE_EASE(CCEaseBounceInOut)
CC_DEFINE_EASE(CCEaseBackIn)
CC_DEFINE_EASE(CCEaseBackOut)
CC_DEFINE_EASE(CCEaseBackInOut)

void CCEaseExponentialIn::update(float t) {
    // Zero is handled apart because the formula would give 2^-10 - 0.001 there, slightly below 0,
    // and not the exact start.
    other_->update(t == 0 ? 0 : exp2f(10 * (t - 1)) - 0.001f);
}
Ref<CCFiniteTimeAction> CCEaseExponentialIn::reverse() const {
    return easeAroundReverse<CCEaseExponentialOut>(other_.get());
}

void CCEaseExponentialOut::update(float t) {
    // The power only approaches zero, so at t = 1 the formula would stop at about 0.999; the
    // special case lands exactly on 1. Progress is fast at first: t = 0.1 already gives 0.5.
    other_->update(t == 1 ? 1 : 1 - exp2f(-10 * t));
}
Ref<CCFiniteTimeAction> CCEaseExponentialOut::reverse() const {
    return easeAroundReverse<CCEaseExponentialIn>(other_.get());
}

void CCEaseExponentialInOut::update(float t) {
    // Both halves give 0.5 at u = 1, so the curve has no jump in the middle. At t = 0.25 the
    // result is still only 0.5 * 2^-5, about 0.016.
    float u = t * 2;
    if (u < 1)
        other_->update(0.5f * exp2f(10 * (u - 1)));
    else
        other_->update(0.5f * (2 - exp2f(-10 * (u - 1))));
}
Ref<CCFiniteTimeAction> CCEaseExponentialInOut::reverse() const {
    return easeAroundReverse<CCEaseExponentialInOut>(other_.get());
}

void CCEaseSineIn::update(float t) {
    other_->update(1 - cosf(t * kHalfPi));
}
// The reversed action needs the mirrored curve to retrace the same path backwards: 1 - easeIn(1 -
// t) is sin(t * pi / 2), which is exactly the sine-out curve.
Ref<CCFiniteTimeAction> CCEaseSineIn::reverse() const {
    return easeAroundReverse<CCEaseSineOut>(other_.get());
}

void CCEaseSineOut::update(float t) {
    other_->update(sinf(t * kHalfPi));
}
Ref<CCFiniteTimeAction> CCEaseSineOut::reverse() const {
    return easeAroundReverse<CCEaseSineIn>(other_.get());
}

void CCEaseSineInOut::update(float t) {
    // Half a cosine wave, flipped and scaled to 0 to 1: t = 0.25 gives about 0.146 and t = 0.75
    // about 0.854. The curve is its own mirror image, so it is also its own reverse.
    other_->update(-0.5f * (cosf(kPi * t) - 1));
}
Ref<CCFiniteTimeAction> CCEaseSineInOut::reverse() const {
    return easeAroundReverse<CCEaseSineInOut>(other_.get());
}

// --- Elastic eases

Ref<CCEaseElastic> CCEaseElastic::actionWithAction(CCActionInterval* action) {
    return makeAutoreleased<CCEaseElastic>(action, 0.3f);
}

Ref<CCEaseElastic> CCEaseElastic::actionWithAction(CCActionInterval* action, float period) {
    return makeAutoreleased<CCEaseElastic>(action, period);
}

CCEaseElastic::CCEaseElastic(CCActionInterval* action, float period)
    : CCActionEase(action), period_(period) {}

// Passes the stored period on, so that copies made by the base class keep it.
Ref<CCActionEase> CCEaseElastic::makeLike(CCActionInterval* action) const {
    return makeWithPeriod(action, period_);
}

Ref<CCActionEase> CCEaseElastic::makeWithPeriod(CCActionInterval* action, float period) const {
    return makeRef<CCEaseElastic>(action, period);
}

// The plain elastic class has no mirrored curve, so reversing it is an assertion failure; the in,
// out and in-out classes each override this.
Ref<CCFiniteTimeAction> CCEaseElastic::reverse() const {
    assertionFailure(kCCActionEaseSource, "Override me");
}

#define CC_DEFINE_ELASTIC_EASE(Name)                                                                         \
    Ref<Name> Name::actionWithAction(CCActionInterval* action) {                                             \
        return makeAutoreleased<Name>(action, 0.3f);                                                         \
    }                                                                                                        \
    Ref<Name> Name::actionWithAction(CCActionInterval* action, float period) {                               \
        return makeAutoreleased<Name>(action, period);                                                       \
    }                                                                                                        \
    Ref<CCActionEase> Name::makeWithPeriod(CCActionInterval* action, float period) const {                   \
        return makeRef<Name>(action, period);                                                                \
    }

CC_DEFINE_ELASTIC_EASE(CCEaseElasticIn)
CC_DEFINE_ELASTIC_EASE(CCEaseElasticOut)
CC_DEFINE_ELASTIC_EASE(CCEaseElasticInOut)

void CCEaseElasticIn::update(float t) {
    // The ends are passed through exactly, because the fading power is still 2^-10 at the far end
    // and would leave a small offset.
    if (t == 0 || t == 1) {
        other_->update(t);
        return;
    }
    // A shift of a quarter period puts the sine at -1 when u is 0, so the curve arrives at 1. With
    // period 0.3, t = 0.9 gives about -0.25: the inner action is pulled back below its start.
    float s = period_ / 4;
    float u = t - 1;
    other_->update(-exp2f(10 * u) * sinf((u - s) * kPi * 2 / period_));
}
Ref<CCFiniteTimeAction> CCEaseElasticIn::reverse() const {
    return easeAroundReverse<CCEaseElasticOut>(other_.get(), period_);
}

void CCEaseElasticOut::update(float t) {
    if (t == 0 || t == 1) {
        other_->update(t);
        return;
    }
    float s = period_ / 4;
    // The swing dies away around the final value: with period 0.3, t = 0.1 gives about 1.25,
    // beyond the end of the inner action.
    other_->update(exp2f(-10 * t) * sinf((t - s) * kPi * 2 / period_) + 1);
}
Ref<CCFiniteTimeAction> CCEaseElasticOut::reverse() const {
    return easeAroundReverse<CCEaseElasticIn>(other_.get(), period_);
}

void CCEaseElasticInOut::update(float t) {
    if (t == 0 || t == 1) {
        other_->update(t);
        return;
    }
    // A zero period would divide by zero below. The replacement of 0.45 is written to the member,
    // so copies and reversals made afterwards carry it too.
    if (period_ == 0) period_ = 0.3f * 1.5f;
    // Here u runs from -1 to 1 and changes sign at the midpoint, where both formulas give 0.5.
    float u = t * 2 - 1;
    float s = period_ / 4;
    if (u < 0)
        other_->update(-0.5f * exp2f(10 * u) * sinf((u - s) * kPi * 2 / period_));
    else
        other_->update(exp2f(-10 * u) * sinf((u - s) * kPi * 2 / period_) * 0.5f + 1);
}
Ref<CCFiniteTimeAction> CCEaseElasticInOut::reverse() const {
    return easeAroundReverse<CCEaseElasticInOut>(other_.get(), period_);
}

// --- Bounce eases

Ref<CCEaseBounce> CCEaseBounce::actionWithAction(CCActionInterval* action) {
    return makeAutoreleased<CCEaseBounce>(action);
}

Ref<CCActionEase> CCEaseBounce::makeLike(CCActionInterval* action) const {
    return makeRef<CCEaseBounce>(action);
}

// Maps t to a height from 0 to 1 along four parabolas that meet at height 1, each later one
// dipping less. Since 7.5625 is 2.75 squared, the first reaches 1 exactly at t = 1/2.75. For t =
// 0.5 the second applies: u is about -0.045 and the result about 0.766.
float CCEaseBounce::bounceTime(float t) {
    // The joins are compared in double precision, the parabolas computed in single.
    if (static_cast<double>(t) < 1 / 2.75) return 7.5625f * t * t;
    if (static_cast<double>(t) < 2 / 2.75) {
        // The offset is the middle of this section, halfway between 1/2.75 and 2/2.75, so the
        // lowest point of the dip, 0.75, falls there.
        float u = t - 1.5f / 2.75f;
        return 7.5625f * u * u + 0.75f;
    }
    if (static_cast<double>(t) < 2.5 / 2.75) {
        float u = t - 2.25f / 2.75f;
        return 7.5625f * u * u + 0.9375f;
    }
    // The last section bottoms out at 0.984375 and climbs back to 1 at t = 1, where u is 0.125 /
    // 2.75.
    float u = t - 2.625f / 2.75f;
    return 7.5625f * u * u + 0.984375f;
}

void CCEaseBounceIn::update(float t) {
    // The bounce curve turned around in both time and value, so the small bounces come first: t =
    // 0.5 gives 1 - 0.766, about 0.234.
    other_->update(1 - bounceTime(1 - t));
}
Ref<CCFiniteTimeAction> CCEaseBounceIn::reverse() const {
    return easeAroundReverse<CCEaseBounceOut>(other_.get());
}

void CCEaseBounceOut::update(float t) {
    other_->update(bounceTime(t));
}
Ref<CCFiniteTimeAction> CCEaseBounceOut::reverse() const {
    return easeAroundReverse<CCEaseBounceIn>(other_.get());
}

void CCEaseBounceInOut::update(float t) {
    // The first half plays the bounce-in at half height, the second the bounce-out raised by 0.5;
    // t = 0.25 gives about 0.117 and t = 0.75 about 0.883.
    if (t < 0.5f)
        other_->update((1 - bounceTime(1 - t * 2)) * 0.5f);
    else
        other_->update(bounceTime(t * 2 - 1) * 0.5f + 0.5f);
}
Ref<CCFiniteTimeAction> CCEaseBounceInOut::reverse() const {
    return easeAroundReverse<CCEaseBounceInOut>(other_.get());
}

// --- Back eases

void CCEaseBackIn::update(float t) {
    const float overshoot = kBackOvershoot;
    // The bracket is negative for small t, so the inner action first moves backwards: t = 0.5
    // gives 0.25 * (1.351 - 1.702), about -0.088.
    other_->update(t * t * ((overshoot + 1) * t - overshoot));
}
Ref<CCFiniteTimeAction> CCEaseBackIn::reverse() const {
    return easeAroundReverse<CCEaseBackOut>(other_.get());
}

void CCEaseBackOut::update(float t) {
    const float overshoot = kBackOvershoot;
    float u = t - 1;
    // The mirrored curve passes the end and returns: t = 0.5 gives about 1.088, and t = 1 gives
    // exactly 1 because u is 0.
    other_->update(u * u * ((overshoot + 1) * u + overshoot) + 1);
}
Ref<CCFiniteTimeAction> CCEaseBackOut::reverse() const {
    return easeAroundReverse<CCEaseBackIn>(other_.get());
}

void CCEaseBackInOut::update(float t) {
    // Both halves use this larger overshoot, about 2.595, so t = 0.25 gives about -0.1 and t =
    // 0.75 about 1.1. The halves meet at 0.5.
    const float overshoot = kBackOvershoot * 1.525f;
    float u = t * 2;
    if (u < 1) {
        other_->update(u * u * ((overshoot + 1) * u - overshoot) * 0.5f);
    } else {
        float v = u - 2;
        other_->update(v * v * ((overshoot + 1) * v + overshoot) * 0.5f + 1);
    }
}
// The two halves mirror each other, so the reverse uses the same class around the reversed inner
// action.
Ref<CCFiniteTimeAction> CCEaseBackInOut::reverse() const {
    return easeAroundReverse<CCEaseBackInOut>(other_.get());
}

/*
 * Turns elapsed time into progress from 0 to 1 and lets containers pass that progress on to the
 * actions they hold. CCActionInterval::step counts time and calls the virtual update, where each
 * class does its work. Sequence, repeat, spawn and reversed time translate their own progress into
 * that of their children and also start and stop them, so the children's own step is not used.
 * Longer lists are built by nesting two-part containers.
 */
#include "orrery/actions/CCActionInterval.h"

#include "foundation/Assert.h"
#include "orrery/support/CCArray.h"
#include "orrery/support/CCException.h"
#include "orrery/support/ccUtils.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {
constexpr const char* kCCActionIntervalSource = "libs/Orrery/CCActionInterval";

// Nests to the left: a, b, c becomes ((a, b), c). A single action is returned as it is, without a
// container, and an empty list gives an empty reference, so callers cannot assume the result is a
// Container.
template <class Container> Ref<CCFiniteTimeAction> fold(std::initializer_list<CCFiniteTimeAction*> list) {
    Ref<CCFiniteTimeAction> result;
    for (CCFiniteTimeAction* action : list) {
        // A null entry ends the list, and whatever follows it is ignored.
        if (!action) break;
        if (!result)
            result = action;
        else
            result = Container::actionOne(result.get(), action).get();
    }
    return result;
}

template <class Container> Ref<CCFiniteTimeAction> foldArray(const CCArray* array) {
    Ref<CCFiniteTimeAction> result;
    if (!array) return result;
    for (Object* object : *array) {
        // The cast is unchecked, so the array must hold nothing but finite time actions.
        auto* action = static_cast<CCFiniteTimeAction*>(object);
        if (!result)
            result = action;
        else
            result = Container::actionOne(result.get(), action).get();
    }
    return result;
}
} // namespace

// --- CCActionInterval

Ref<CCActionInterval> CCActionInterval::actionWithDuration(float duration) {
    return makeAutoreleased<CCActionInterval>(duration);
}

CCActionInterval::CCActionInterval(float duration) {
    // Avoids 0 / 0 in step. It also gives containers made only of instants a non-zero length to
    // divide by.
    duration_ = duration == 0 ? FLT_EPSILON : duration;
    elapsed_ = 0;
    firstTick_ = true;
}

Ref<Object> CCActionInterval::copy() const {
    return makeRef<CCActionInterval>(duration_);
}

bool CCActionInterval::isDone() const {
    return elapsed_ >= duration_;
}

void CCActionInterval::startWithTarget(Object* target) {
    CCFiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void CCActionInterval::step(float dt) {
    // The first step counts no time, so the action begins at progress 0 even if the frame before
    // it was long. With duration 1 and steps of 0.25, update receives 0, 0.25, 0.5, 0.75 and 1.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    // The cap makes a late last frame land exactly on 1: 1.1 seconds into a 1 second action still
    // gives 1.
    update(std::min(1.0f, elapsed_ / duration_));
}

Ref<CCFiniteTimeAction> CCActionInterval::reverse() const {
    // Nothing is returned after this call, so the method relies on assertionFailure not coming
    // back. An interval that can be reversed must override it.
    assertionFailure(kCCActionIntervalSource, "CCIntervalAction: reverse not implemented.");
}

Ref<CCActionInterval> CCActionInterval::reverseInterval() const {
    Ref<CCFiniteTimeAction> reversed = reverse();
    // Unchecked cast: to be used here, a reverse override must return an interval action.
    return Ref<CCActionInterval>(static_cast<CCActionInterval*>(reversed.get()));
}

void CCActionInterval::setAmplitudeRate(float) {
    throw CCException("IntervalAction (Amplitude)", "Abstract class needs implementation");
}

float CCActionInterval::getAmplitudeRate() const {
    throw CCException("IntervalAction (Amplitude)", "Abstract class needs implementation");
}

// --- CCSequence

Ref<CCFiniteTimeAction> CCSequence::actions(std::initializer_list<CCFiniteTimeAction*> list) {
    return fold<CCSequence>(list);
}

Ref<CCFiniteTimeAction> CCSequence::actionsWithArray(const CCArray* array) {
    return foldArray<CCSequence>(array);
}

Ref<CCSequence> CCSequence::actionOne(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    return makeAutoreleased<CCSequence>(one, two);
}

static float checkedSum(CCFiniteTimeAction* one, CCFiniteTimeAction* two, const char* message) {
    // Called from the base initializer, so the check runs before either duration is read.
    PELLO_ASSERT(one && two, kCCActionIntervalSource, message);
    return one->duration() + two->duration();
}

CCSequence::CCSequence(CCFiniteTimeAction* one, CCFiniteTimeAction* two)
    : CCActionInterval(checkedSum(one, two, "Sequence: arguments must be non-nil")) {
    actions_[0] = one;
    actions_[1] = two;
}

CCSequence::~CCSequence() = default;

Ref<Object> CCSequence::copy() const {
    // Both parts are copied too, so the copy shares no running state with the original.
    return makeRef<CCSequence>(actions_[0]->copyAs<CCFiniteTimeAction>().get(),
                               actions_[1]->copyAs<CCFiniteTimeAction>().get());
}

void CCSequence::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    // The share of progress that belongs to the first part: parts of 1 and 3 seconds give 0.25.
    // The parts are not started here; update starts each when it is reached.
    split_ = actions_[0]->duration() / duration_;
    // -1 means that no part has started in this run.
    last_ = -1;
}

void CCSequence::stop() {
    // Both parts are stopped whether or not they ran, so an action used in a sequence must accept
    // stop without a preceding start.
    actions_[0]->stop();
    actions_[1]->stop();
    CCActionInterval::stop();
}

void CCSequence::update(float t) {
    int found;
    float localTime;
    if (t >= split_) {
        found = 1;
        // Rescales the rest to 0 to 1: with split_ 0.25, t = 0.625 gives 0.5. When split_ is 1 the
        // second part has no length and the division would be by zero, so it goes straight to its
        // end.
        localTime = split_ == 1 ? 1 : (t - split_) / (1 - split_);
        if (last_ == -1) {
            // The first part was skipped entirely (zero length, or one frame spanned it): run it
            // through so that its effect and its stop still happen.
            actions_[0]->startWithTarget(target_);
            actions_[0]->update(1.0f);
            actions_[0]->stop();
        }
    } else {
        found = 0;
        // With split_ 0 this branch is reached only for t below 0, which an ease around the
        // sequence can produce. The test avoids dividing by zero.
        localTime = split_ == 0 ? 1 : t / split_;
    }
    if (last_ != found) {
        if (last_ != -1) {
            // Frames rarely hit the boundary exactly, so the part being left is brought to its end
            // before it is stopped. Going from t = 0.2 to 0.3 across a split of 0.25 would
            // otherwise leave it at 0.8.
            actions_[last_]->update(1.0f);
            actions_[last_]->stop();
        }
        actions_[found]->startWithTarget(target_);
    }
    actions_[found]->update(localTime);
    last_ = found;
}

Ref<CCFiniteTimeAction> CCSequence::reverse() const {
    Ref<CCFiniteTimeAction> second = actions_[1]->reverse();
    Ref<CCFiniteTimeAction> first = actions_[0]->reverse();
    // The parts swap places as well: A then B becomes reversed B then reversed A.
    return actionOne(second.get(), first.get());
}

// --- CCRepeat

Ref<CCRepeat> CCRepeat::actionWithAction(CCFiniteTimeAction* action, unsigned times) {
    return makeAutoreleased<CCRepeat>(action, times);
}

// The action must not be null, because its duration is read at once.
CCRepeat::CCRepeat(CCFiniteTimeAction* action, unsigned times)
    : CCActionInterval(action->duration() * static_cast<float>(times)), times_(times), innerAction_(action) {}

CCRepeat::~CCRepeat() = default;

void CCRepeat::setInnerAction(CCFiniteTimeAction* action) {
    innerAction_ = action;
}

Ref<Object> CCRepeat::copy() const {
    return makeRef<CCRepeat>(innerAction_->copyAs<CCFiniteTimeAction>().get(), times_);
}

void CCRepeat::startWithTarget(Object* target) {
    // Counts finished rounds, and isDone depends on it, so a restarted repeat has to begin again
    // at zero.
    total_ = 0;
    CCActionInterval::startWithTarget(target);
    innerAction_->startWithTarget(target);
}

void CCRepeat::stop() {
    innerAction_->stop();
    CCActionInterval::stop();
}

void CCRepeat::update(float t) {
    // Progress measured in rounds. With 3 rounds, t = 0.5 gives T = 1.5: the first round is
    // finished, the inner action restarts, and it receives 0.5.
    float T = t * static_cast<float>(times_);
    if (T > static_cast<float>(total_ + 1)) {
        innerAction_->update(1.0f);
        total_++;
        innerAction_->stop();
        innerAction_->startWithTarget(target_);
        // One boundary per update: a frame spanning several hands on a leftover above 1 and
        // the remaining boundaries follow in the next frames.
        if (total_ == times_)
            innerAction_->update(0);
        else
            innerAction_->update(T - static_cast<float>(total_));
    } else {
        float r = fmodf(T, 1.0f);
        // At the very end fmodf gives 0, as with T = 3, which would throw the inner action back to
        // its start. Progress 1 is forced instead, and the last round is counted here.
        if (t == 1.0f) {
            r = 1.0f;
            total_++;
        }
        innerAction_->update(std::min(r, 1.0f));
    }
}

bool CCRepeat::isDone() const {
    // Decided by rounds, not elapsed time, because boundaries may still be owed when time is up.
    // If one frame jumps to t = 1 with 3 rounds and none finished, two more updates are needed.
    // Zero rounds count as done from the start.
    return total_ == times_;
}

Ref<CCFiniteTimeAction> CCRepeat::reverse() const {
    Ref<CCFiniteTimeAction> reversed = innerAction_->reverse();
    return actionWithAction(reversed.get(), times_);
}

// --- CCSpawn

Ref<CCFiniteTimeAction> CCSpawn::actions(std::initializer_list<CCFiniteTimeAction*> list) {
    return fold<CCSpawn>(list);
}

Ref<CCFiniteTimeAction> CCSpawn::actionsWithArray(const CCArray* array) {
    return foldArray<CCSpawn>(array);
}

Ref<CCSpawn> CCSpawn::actionOne(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    return makeAutoreleased<CCSpawn>(one, two);
}

static float checkedMax(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    PELLO_ASSERT(one && two, kCCActionIntervalSource, "Spawn: arguments must be non-nil");
    return std::max(one->duration(), two->duration());
}

CCSpawn::CCSpawn(CCFiniteTimeAction* one, CCFiniteTimeAction* two) : CCActionInterval(checkedMax(one, two)) {
    float a = one->duration();
    float b = two->duration();
    one_ = one;
    two_ = two;
    // Both children receive the same t, so the shorter one is padded with a delay to equal length.
    // With 3 and 1 seconds, the second becomes a sequence of itself and a 2 second delay, and
    // finishes at t = 1/3.
    if (a > b) {
        Ref<CCDelayTime> delay = makeRef<CCDelayTime>(a - b);
        two_ = makeRef<CCSequence>(two, delay.get()).get();
    } else if (a < b) {
        Ref<CCDelayTime> delay = makeRef<CCDelayTime>(b - a);
        one_ = makeRef<CCSequence>(one, delay.get()).get();
    }
}

CCSpawn::~CCSpawn() = default;

Ref<Object> CCSpawn::copy() const {
    // The children copied here are already padded to the same length, apart from float rounding.
    return makeRef<CCSpawn>(one_->copyAs<CCFiniteTimeAction>().get(),
                            two_->copyAs<CCFiniteTimeAction>().get());
}

void CCSpawn::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    one_->startWithTarget(target);
    two_->startWithTarget(target);
}

void CCSpawn::stop() {
    one_->stop();
    two_->stop();
    CCActionInterval::stop();
}

void CCSpawn::update(float t) {
    one_->update(t);
    two_->update(t);
}

Ref<CCFiniteTimeAction> CCSpawn::reverse() const {
    // A padded child reverses with its delay first, so a 1 second action beside a 3 second one
    // runs in the last second.
    Ref<CCFiniteTimeAction> one = one_->reverse();
    Ref<CCFiniteTimeAction> two = two_->reverse();
    return actionOne(one.get(), two.get());
}

// --- CCReverseTime

Ref<CCReverseTime> CCReverseTime::actionWithAction(CCFiniteTimeAction* action) {
    return makeAutoreleased<CCReverseTime>(action);
}

static float checkedDuration(CCFiniteTimeAction* action) {
    PELLO_ASSERT(action != nullptr, kCCActionIntervalSource, "CCReverseTime: action should not be nil");
    return action->duration();
}

CCReverseTime::CCReverseTime(CCFiniteTimeAction* action)
    : CCActionInterval(checkedDuration(action)), other_(action) {}

CCReverseTime::~CCReverseTime() = default;

Ref<Object> CCReverseTime::copy() const {
    return makeRef<CCReverseTime>(other_->copyAs<CCFiniteTimeAction>().get());
}

void CCReverseTime::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    other_->startWithTarget(target);
}

void CCReverseTime::stop() {
    other_->stop();
    CCActionInterval::stop();
}

void CCReverseTime::update(float t) {
    // The inner action is driven from its end to its start: t = 0.25 gives it 0.75.
    other_->update(1 - t);
}

void CCReverseTime::setAmplitudeRate(float rate) {
    auto* inner = dynamic_cast<CCActionInterval*>(other_.get());
    // An inner action that is not an interval has no amplitude, so the call goes to the base
    // version, which throws.
    if (!inner) return CCActionInterval::setAmplitudeRate(rate);
    inner->setAmplitudeRate(rate);
}

float CCReverseTime::getAmplitudeRate() const {
    auto* inner = dynamic_cast<CCActionInterval*>(other_.get());
    return inner ? inner->getAmplitudeRate() : CCActionInterval::getAmplitudeRate();
}

Ref<CCFiniteTimeAction> CCReverseTime::reverse() const {
    // Reversing twice gives forward motion again, so a copy of the inner action is enough and no
    // second wrapper is added.
    return ccAutoreleased(other_->copyAs<CCFiniteTimeAction>());
}

// --- CCDelayTime

Ref<CCDelayTime> CCDelayTime::actionWithDuration(float duration) {
    return makeAutoreleased<CCDelayTime>(duration);
}

Ref<Object> CCDelayTime::copy() const {
    return makeRef<CCDelayTime>(duration_);
}

// A delay has no effect to apply; the timer in CCActionInterval does all the waiting.
void CCDelayTime::update(float) {}

// A wait is the same in both directions. Without this override, reversing a sequence with a delay
// or a padded CCSpawn would end in the base class's assertion failure.
Ref<CCFiniteTimeAction> CCDelayTime::reverse() const {
    return actionWithDuration(duration_);
}

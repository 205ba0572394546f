/*
 * Drives a numeric property by name. startWithTarget fixes the span between the two values, and
 * update then turns progress into a value and hands it to the target, so update needs a started
 * action.
 */
#include "orrery/actions/CCActionTween.h"

#include "foundation/Assert.h"
#include "foundation/Text.h"

Ref<CCActionTween> CCActionTween::actionWithDuration(float duration, const std::string& key, float from,
                                                     float to) {
    return makeAutoreleased<CCActionTween>(duration, key, from, to);
}

CCActionTween::CCActionTween(float duration, const std::string& key, float from, float to)
    : CCActionInterval(duration), key_(key), from_(from), to_(to) {}

void CCActionTween::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    delta_ = to_ - from_;
}

void CCActionTween::update(float t) {
    // Counted back from the end, so t = 1 gives exactly to_. From 10 to 20 at t = 0.25: 20 - 10 *
    // 0.75 = 12.5.
    const float value = to_ - delta_ * (1 - t);
    // A target without the property is a programmer error, as the platform's key-value coding has it.
    if (!target_->setNumberForKey(key_, value))
        assertionFailure(
            "libs/Orrery/CCActionTween",
            Text::format("setValue:forKey: the target is not key value coding-compliant for the key %s",
                         key_.c_str())
                .c_str());
}

Ref<CCFiniteTimeAction> CCActionTween::reverse() const {
    // Only the two end values swap; the new action computes its own delta_ when started.
    return makeAutoreleased<CCActionTween>(duration_, key_, to_, from_);
}

Ref<Object> CCActionTween::copy() const {
    return makeRef<CCActionTween>(duration_, key_, from_, to_);
}

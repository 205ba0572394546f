/*
 * Feeds a fraction through the interpolator into the property chosen by a subclass. Start and end
 * are stored both here and in the interpolator, so the setters write both.
 */
#include "quibell/CDPropertyModifier.h"

CDPropertyModifier::CDPropertyModifier(Object* target, int interpolationType, float startVal, float endVal)
    : interpolator_(CDFloatInterpolator::init(interpolationType, startVal, endVal)), startValue_(startVal),
      endValue_(endVal), target_(target) {}

void CDPropertyModifier::modify(float t) {
    if (t < 1.0f) {
        _setTargetProperty(interpolator_->interpolate(t));
        return;
    }
    // A fraction that is not a number also lands here.
    _setTargetProperty(endValue_);
    if (stopTargetWhenComplete_) _stopTarget();
}

void CDPropertyModifier::setStartValue(float value) {
    startValue_ = value;
    interpolator_->setStart(value);
}

void CDPropertyModifier::setEndValue(float value) {
    endValue_ = value;
    interpolator_->setEnd(value);
}

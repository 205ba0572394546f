#pragma once
// Drives one float property of one audio object along a curve; the faders say which property.
#include "foundation/objects/Ref.h"
#include "quibell/CDFloatInterpolator.h"

#include <typeinfo>

class CDPropertyModifier : public Object {
  public:
    // Holds the target.
    CDPropertyModifier(Object* target, int interpolationType, float startVal, float endVal);

    // Sets the property at fraction `t`; from 1 on sets the end value and, when asked, stops the
    // target.
    void modify(float t);

    float startValue() const { return startValue_; }
    void setStartValue(float value);
    float endValue() const { return endValue_; }
    void setEndValue(float value);
    int interpolationType() const { return interpolator_->interpolationType(); }
    void setInterpolationType(int type) { interpolator_->setInterpolationType(type); }
    bool stopTargetWhenComplete() const { return stopTargetWhenComplete_; }
    void setStopTargetWhenComplete(bool stop) { stopTargetWhenComplete_ = stop; }
    Object* target() const { return target_.get(); }
    CDFloatInterpolator* interpolator() const { return interpolator_.get(); }

    virtual void _setTargetProperty(float value) {}
    virtual float _getTargetProperty() { return 0.0f; }
    virtual void _stopTarget() {}
    virtual const std::type_info& _allowableType() const { return typeid(Object); }

  protected:
    Ref<CDFloatInterpolator> interpolator_;
    float startValue_;
    float endValue_;
    Ref<Object> target_;
    bool stopTargetWhenComplete_ = false;
};

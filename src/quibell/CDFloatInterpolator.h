#pragma once
// A curve from a start value to an end value over the fraction 0 to 1.
#include "foundation/objects/Ref.h"

enum tCDInterpolationType { kIT_Linear = 0, kIT_SCurve = 1, kIT_Exponential = 2 };

class CDFloatInterpolator : public Object {
  public:
    CDFloatInterpolator(int type, float startVal, float endVal)
        : start_(startVal), end_(endVal), interpolationType_(type) {}
    static Ref<CDFloatInterpolator> init(int type, float startVal, float endVal) {
        return makeRef<CDFloatInterpolator>(type, startVal, endVal);
    }

    // The value at fraction `t`: the end value from 1 on (and for a fraction that is not a number);
    // 0 for an unknown curve type.
    float interpolate(float t) const;

    float start() const { return start_; }
    void setStart(float value) { start_ = value; }
    float end() const { return end_; }
    void setEnd(float value) { end_ = value; }
    int interpolationType() const { return interpolationType_; }
    void setInterpolationType(int type) { interpolationType_ = type; }

  private:
    float start_;
    float end_;
    int interpolationType_;
};

/*
 * Maps a fraction to a value between two ends along a linear, smoothstep or exponential curve.
 */
#include "quibell/CDFloatInterpolator.h"

#include <cmath>

float CDFloatInterpolator::interpolate(float t) const {
    if (t >= 1.0f || std::isnan(t)) return end_;
    switch (interpolationType_) {
    case kIT_Linear:
        return start_ + t * (end_ - start_);
    case kIT_SCurve: {
        float eased = static_cast<float>(static_cast<double>(t) * t * (3.0 - 2.0 * t));
        return start_ + eased * (end_ - start_);
    }
    case kIT_Exponential:
        if (end_ > start_) {
            // At 0 the formula would give 2^-10 - 0.001, about -0.00002 of the range, so the exact
            // start is answered.
            if (t == 0.0f) return start_;
            return start_ + (end_ - start_) * (std::pow(2.0f, 10.0f * (t - 1.0f)) - 0.001f);
        }
        return start_ + (end_ - start_) * (1.0f - std::pow(2.0f, -10.0f * t));
    default:
        return 0.0f;
    }
}

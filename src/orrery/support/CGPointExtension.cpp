/*
 * Point arithmetic on plain values, built on the header's inline helpers; nothing is kept between
 * calls, and only the line test writes through pointers.
 */
#include "orrery/support/CGPointExtension.h"

#include <algorithm>

float ccPointLength(CGPoint v) {
    return sqrtf(v.x * v.x + v.y * v.y);
}

float ccPointDistance(CGPoint a, CGPoint b) {
    return ccPointLength(ccpSub(a, b));
}

CGPoint ccPointNormalize(CGPoint v) {
    return ccpMult(v, 1.0f / ccPointLength(v));
}

float ccPointToAngle(CGPoint v) {
    return atan2f(v.y, v.x);
}

CGPoint ccPointLerp(CGPoint a, CGPoint b, float t) {
    return ccp(a.x * (1.0f - t) + b.x * t, a.y * (1.0f - t) + b.y * t);
}

// A NaN value fails both comparisons and comes out as hi.
float ccClampFloat(float value, float a, float b) {
    float lo = std::min(a, b);
    float hi = std::max(a, b);
    if (value < lo) return lo;
    if (value < hi) return value;
    return hi;
}

CGPoint ccPointFromSize(CGSize size) {
    return ccp(size.width, size.height);
}

CGPoint ccPointCompMult(CGPoint a, CGPoint b) {
    return ccp(a.x * b.x, a.y * b.y);
}

CGPoint ccPointRotateByAngle(CGPoint v, CGPoint pivot, float angle) {
    CGPoint r = ccpSub(v, pivot);
    float c = cosf(angle), s = sinf(angle);
    return ccp(r.x * c - r.y * s + pivot.x, r.x * s + r.y * c + pivot.y);
}

bool ccLineIntersect(CGPoint A, CGPoint B, CGPoint C, CGPoint D, float* S, float* T) {
    if ((A.x == B.x && A.y == B.y) || (C.x == D.x && C.y == D.y)) return false;
    const float BAx = B.x - A.x, BAy = B.y - A.y;
    const float DCx = D.x - C.x, DCy = D.y - C.y;
    const float ACx = A.x - C.x, ACy = A.y - C.y;
    // Cross product of the two directions, zero when they are parallel. For A(0,0), B(2,0),
    // C(1,-1), D(1,1) it is 4 and both numerators are 2, so S = T = 0.5, the point (1,0).
    const float denominator = DCy * BAx - DCx * BAy;
    *S = DCx * ACy - DCy * ACx;
    *T = BAx * ACy - BAy * ACx;
    // With parallel directions, a zero numerator means A - C runs along them too, so both lines
    // are one.
    if (denominator == 0) return *S == 0 || *T == 0;
    *S = *S / denominator;
    *T = *T / denominator;
    return true;
}

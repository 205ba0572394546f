#pragma once
// Two-dimensional point arithmetic in single precision, and a few number helpers.
#include "foundation/Geometry.h"

#include <cmath>

inline CGPoint ccp(float x, float y) {
    return CGPoint{x, y};
}
inline CGPoint ccpNeg(CGPoint v) {
    return ccp(-v.x, -v.y);
}
inline CGPoint ccpAdd(CGPoint a, CGPoint b) {
    return ccp(a.x + b.x, a.y + b.y);
}
inline CGPoint ccpSub(CGPoint a, CGPoint b) {
    return ccp(a.x - b.x, a.y - b.y);
}
inline CGPoint ccpMult(CGPoint v, float s) {
    return ccp(v.x * s, v.y * s);
}
inline CGPoint ccpMidpoint(CGPoint a, CGPoint b) {
    return ccpMult(ccpAdd(a, b), 0.5f);
}
inline float ccpDot(CGPoint a, CGPoint b) {
    return a.x * b.x + a.y * b.y;
}
inline float ccpCross(CGPoint a, CGPoint b) {
    return a.x * b.y - a.y * b.x;
}
inline CGPoint ccpPerp(CGPoint v) {
    return ccp(-v.y, v.x);
}
inline CGPoint ccpRPerp(CGPoint v) {
    return ccp(v.y, -v.x);
}
inline CGPoint ccpProject(CGPoint a, CGPoint b) {
    return ccpMult(b, ccpDot(a, b) / ccpDot(b, b));
}
// Complex multiplication: a rotated by the angle of b and scaled by its length.
inline CGPoint ccpRotate(CGPoint a, CGPoint b) {
    return ccp(a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x);
}
inline CGPoint ccpUnrotate(CGPoint a, CGPoint b) {
    return ccp(a.x * b.x + a.y * b.y, a.y * b.x - a.x * b.y);
}
inline float ccpLengthSQ(CGPoint v) {
    return ccpDot(v, v);
}
inline CGPoint ccpForAngle(float radians) {
    return ccp(cosf(radians), sinf(radians));
}

float ccPointLength(CGPoint v);
float ccPointDistance(CGPoint a, CGPoint b);
// The zero vector has no direction; its result is not defined.
CGPoint ccPointNormalize(CGPoint v);
float ccPointToAngle(CGPoint v);
CGPoint ccPointLerp(CGPoint a, CGPoint b, float t);
// Clamps to the range between a and b, in whichever order they come.
float ccClampFloat(float value, float a, float b);
CGPoint ccPointFromSize(CGSize size);
CGPoint ccPointCompMult(CGPoint a, CGPoint b);
CGPoint ccPointRotateByAngle(CGPoint v, CGPoint pivot, float angle);
// Line AB against line CD. On a crossing, S and T are the parameters of the crossing point
// A + S (B - A) = C + T (D - C). Parallel lines answer true only when they coincide, with S and
// T left undivided. A degenerate line answers false and writes neither.
bool ccLineIntersect(CGPoint A, CGPoint B, CGPoint C, CGPoint D, float* S, float* T);

// The short names used across the engine.
inline float ccpLength(CGPoint v) {
    return ccPointLength(v);
}
inline float ccpDistance(CGPoint a, CGPoint b) {
    return ccPointDistance(a, b);
}
inline CGPoint ccpNormalize(CGPoint v) {
    return ccPointNormalize(v);
}
inline float ccpToAngle(CGPoint v) {
    return ccPointToAngle(v);
}
inline CGPoint ccpLerp(CGPoint a, CGPoint b, float t) {
    return ccPointLerp(a, b, t);
}
inline float clampf(float value, float a, float b) {
    return ccClampFloat(value, a, b);
}
inline CGPoint ccpFromSize(CGSize size) {
    return ccPointFromSize(size);
}
inline CGPoint ccpCompMult(CGPoint a, CGPoint b) {
    return ccPointCompMult(a, b);
}
inline CGPoint ccpRotateByAngle(CGPoint v, CGPoint pivot, float angle) {
    return ccPointRotateByAngle(v, pivot, angle);
}
inline bool ccpLineIntersect(CGPoint A, CGPoint B, CGPoint C, CGPoint D, float* S, float* T) {
    return ccLineIntersect(A, B, C, D, S, T);
}

#pragma once
// Points, pixel alignment and interpolation.
#include "foundation/Geometry.h"

class CCNode;

namespace pello {

namespace Utils {

CGPoint ccpMin(CGPoint a, CGPoint b);
CGPoint ccpMax(CGPoint a, CGPoint b);
CGPoint computeOffsetIfOddSize(CGSize size, CGPoint anchor);
CGPoint transformToPixelPosition(CGPoint point, CGSize size);
CGPoint roundToPixelPosition(CCNode* node);

inline float lerp(float from, float to, float factor) {
    return from + factor * (to - from);
}
float containedLerp(float from, float to, float factor);
CGPoint lerpPointFrom(CGPoint from, CGPoint to, float factor);

} // namespace Utils

// The crossing of the segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4), bounds included, into
// `point` (required); NO for parallel segments or a crossing outside either.
bool intersects(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                CGPoint* point);

} // namespace pello

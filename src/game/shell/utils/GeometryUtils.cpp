/*
 * Offers component-wise point arithmetic, alignment to whole pixels and a segment crossing test.
 * Most of it is pure calculation; the node variant of the rounding also moves the node it is
 * given.
 */
#include "game/shell/utils/GeometryUtils.h"

#include "foundation/Assert.h"
#include "orrery/nodes/CCNode.h"

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
// Halves away from zero.
float roundHalfAway(float v) {
    return std::round(v);
}
} // namespace

CGPoint Utils::ccpMin(CGPoint a, CGPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

CGPoint Utils::ccpMax(CGPoint a, CGPoint b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

CGPoint Utils::computeOffsetIfOddSize(CGSize size, CGPoint anchor) {
    // For a width of 5 and an anchor of 0.5 the product is 2.5, and the x offset is -0.5.
    return {-std::fmod(size.width * anchor.x, 2.0f), -std::fmod(size.height * anchor.y, 2.0f)};
}

CGPoint Utils::transformToPixelPosition(CGPoint point, CGSize size) {
    CGPoint result = {roundHalfAway(point.x), roundHalfAway(point.y)};
    // An odd size has its middle on a half pixel: x 10.2 with width 5 gives 10.5, with width 4 it
    // gives 10.
    if (static_cast<int>(size.width) % 2 == 1) result.x += 0.5f;
    if (static_cast<int>(size.height) % 2 == 1) result.y += 0.5f;
    return result;
}

CGPoint Utils::roundToPixelPosition(CCNode* node) {
    if (!node) return {0, 0};
    CGSize size = node->contentSize();
    CGPoint anchor = node->anchorPoint();
    CGPoint o = {-size.width * anchor.x, -size.height * anchor.y};
    // Rounding happens in world space, where the pixels are, and the shift is then taken back to
    // node space. With plain translations, a world x of 10.3 moves the node by -0.3.
    CGPoint world = node->convertToWorldSpace(o);
    CGPoint p = node->convertToNodeSpace({roundHalfAway(world.x), roundHalfAway(world.y)});
    CGPoint position = node->position();
    node->setPosition({position.x + (p.x - o.x), position.y + (p.y - o.y)});
    return node->position();
}

float Utils::containedLerp(float from, float to, float factor) {
    // Outside 0 to 1 the end value itself is returned, with no arithmetic on it.
    if (factor < 0) return from;
    if (factor > 1) return to;
    return lerp(from, to, factor);
}

CGPoint Utils::lerpPointFrom(CGPoint from, CGPoint to, float factor) {
    return {lerp(from.x, to.x, factor), lerp(from.y, to.y, factor)};
}

bool intersects(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                CGPoint* point) {
    PELLO_ASSERT(point != nullptr, "intersects", "oPoint != NULL");
    // The cross product of the two directions; it is 0 for parallel lines, so overlapping segments
    // on one line also give false.
    float d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    if (d == 0) return false;
    float r = x1 * y2 - y1 * x2;
    float t = x3 * y4 - y3 * x4;
    // For (0,0)-(2,2) and (0,2)-(2,0), d is -8, r is 0 and t is -4, which gives the crossing (1,
    // 1).
    float x = ((x3 - x4) * r - (x1 - x2) * t) / d;
    float y = ((y3 - y4) * r - (y1 - y2) * t) / d;
    auto outside = [](float v, float a, float b) { return v < std::min(a, b) || v > std::max(a, b); };
    // The point already lies on both lines, so comparing ranges is enough. On failure the caller's
    // point is left untouched.
    if (outside(x, x1, x2) || outside(x, x3, x4) || outside(y, y1, y2) || outside(y, y3, y4)) return false;
    *point = {x, y};
    return true;
}

} // namespace pello

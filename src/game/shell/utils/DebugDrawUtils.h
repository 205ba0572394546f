#pragma once
// Arrows, points and rectangles drawn straight with GL, for debugging.
#include "foundation/Geometry.h"
#include "orrery/support/ccTypes.h"

namespace pello {

class DebugDrawUtils {
  public:
    static void drawArrowAt(CGPoint from, CGPoint to, ccColor3B color);
    static void drawArrowAt(CGPoint from, CGPoint to, ccColor4B color);
    static void drawPointAt(CGPoint point, float size, ccColor3B color);
    static void drawRectAt(CGPoint center, CGSize size, ccColor3B color);

  protected:
    DebugDrawUtils() = default;
};

} // namespace pello

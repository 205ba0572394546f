#pragma once
// Arrows, points and rectangles drawn straight with GL, for debugging.
#include "foundation/Geometry.h"
#include "orrery/support/ccTypes.h"

namespace pello::Utils {

void drawArrowAt(CGPoint from, CGPoint to, ccColor3B color);
void drawArrowAt(CGPoint from, CGPoint to, ccColor4B color);
void drawPointAt(CGPoint point, float size, ccColor3B color);
void drawRectAt(CGPoint center, CGSize size, ccColor3B color);

} // namespace pello::Utils

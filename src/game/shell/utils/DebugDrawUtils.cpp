/*
 * Draws at once by setting the current GL colour and passing the shape to the drawing primitives,
 * so a GL context must be current. The colour is GL state that outlives the call.
 */
#include "game/shell/utils/DebugDrawUtils.h"

#include "game/shell/Manager.h"
#include "orrery/director/CCDrawingPrimitives.h"

#include <GLES/gl.h>

namespace pello {

void Utils::drawArrowAt(CGPoint from, CGPoint to, ccColor3B color) {
    drawArrowAt(from, to, ccColor4B{color.r, color.g, color.b, 255});
}

void Utils::drawArrowAt(CGPoint from, CGPoint to, ccColor4B color) {
    glColor4ub(color.r, color.g, color.b, color.a);
    ccDrawLineBetween(from, to);
}

void Utils::drawPointAt(CGPoint point, float size, ccColor3B color) {
    glColor4ub(color.r, color.g, color.b, 255);
    // GL measures points in pixels, hence the scaling by the screen's factor.
    glPointSize(size * deviceScale);
    ccDrawPointAt(point);
}

void Utils::drawRectAt(CGPoint center, CGSize size, ccColor3B color) {
    glColor4ub(color.r, color.g, color.b, 255);
    float w = size.width / 2, h = size.height / 2;
    // The corners run round the edge in order; another order would make the outline cross itself.
    CGPoint corners[4] = {{center.x - w, center.y - h},
                          {center.x - w, center.y + h},
                          {center.x + w, center.y + h},
                          {center.x + w, center.y - h}};
    ccDrawPolygonOutline(corners, 4, true);
    glColor4ub(255, 255, 255, 255);
}

} // namespace pello

/*
 * Draws points, lines and polygon outlines from two-float vertices held in client memory. The
 * public functions lay out their vertices and pass them to one helper, which turns texturing and
 * the colour and texture-coordinate arrays off, draws, and turns them on again. The draw goes
 * through ccDrawArrays, so a recording visit notes it instead of drawing.
 */
#include "orrery/director/CCDrawingPrimitives.h"
#include "orrery/director/CCFrameDamage.h"

#include <GLES/gl.h>

namespace {

void beginPrimitive() {
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
}

// Turns the three on without asking what they were before, so callers must expect them on.
void endPrimitive() {
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
}

void draw(GLenum mode, const GLfloat* vertices, unsigned count) {
    beginPrimitive();
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    ccDrawArrays(mode, 0, GLsizei(count));
    endPrimitive();
}
} // namespace

void ccDrawPointAt(CGPoint point) {
    const GLfloat vertex[2] = {point.x, point.y};
    draw(GL_POINTS, vertex, 1);
}

void ccDrawLineBetween(CGPoint origin, CGPoint destination) {
    const GLfloat vertices[4] = {origin.x, origin.y, destination.x, destination.y};
    draw(GL_LINES, vertices, 2);
}

void ccDrawPolygonOutline(const CGPoint* points, unsigned count, bool closePolygon) {
    if (!points || count == 0) return;
    GLenum mode = closePolygon ? GL_LINE_LOOP : GL_LINE_STRIP;
    // CGPoint is two packed floats, as GL wants them.
    static_assert(sizeof(CGPoint) == 2 * sizeof(GLfloat));
    draw(mode, reinterpret_cast<const GLfloat*>(points), count);
}

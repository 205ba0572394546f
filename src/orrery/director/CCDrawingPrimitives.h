#pragma once
// Immediate-mode outlines for debug drawing. Each uses the current GL colour, point size and line
// width (the caller sets them), in scene units, and leaves the client arrays and texturing as the
// director draws nodes: vertex, colour and texture-coordinate arrays and 2D texturing on.
#include "foundation/Geometry.h"

void ccDrawPointAt(CGPoint point);
void ccDrawLineBetween(CGPoint origin, CGPoint destination);
// `count` points as a closed loop when `closePolygon`, else as an open strip.
void ccDrawPolygonOutline(const CGPoint* points, unsigned count, bool closePolygon);

/*
 * Draws vector art with cairo into an off-screen surface and hands it out as straight RGBA pixels.
 * Drawing happens in canvas units, which the constructor maps onto the pixel surface. Shapes
 * arrive as PathBuilder callables that add their outline to the context, and a method may call one
 * more than once, so a builder must give the same path each time. The gradient, border and gloss
 * methods save and restore the context, so their clips do not reach later drawing.
 */
#include "cvutils/board/ArtCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pello {

// Packs the pixel as 0xRRGGBBAA, so opaque red is 0xFF0000FF. A position outside the image reads
// as 0, fully transparent.
uint32_t RgbaImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

ArtCanvas::ArtCanvas(float width, float height, float canvasWidth, float canvasHeight, float pixelScale)
    : canvasWidth_(canvasWidth), canvasHeight_(canvasHeight) {
    const int pixelsWide = std::max(0, int(std::lround(width * pixelScale)));
    const int pixelsHigh = std::max(0, int(std::lround(height * pixelScale)));
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh);
    cr_ = cairo_create(surface_);
    cairo_scale(cr_, pixelScale, pixelScale);
    // The scales combine: canvas units go to the units of width and height, then to pixels. A
    // canvas 200 wide drawn at width 100 with pixelScale 2 gives 200 pixels, one for each canvas
    // unit.
    cairo_scale(cr_, width / canvasWidth, height / canvasHeight);
    // The mean of both directions and without pixelScale: snapping works in the units of width and
    // height, not in pixels.
    scale_ = (width / canvasWidth + height / canvasHeight) / 2;
    if (!(scale_ > 0)) scale_ = 1; // an empty drawing: keeps the snapping finite
}

ArtCanvas::~ArtCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

float ArtCanvas::snap(float v) const {
    return std::round(scale_ * v) / scale_;
}

// Like snap(), but lands offset short of a whole unit. With scale_ 2 and offset 0.5, 1.1 gives
// 2.7, rounds to 3 and returns as 1.25, which is 2.5 drawing units.
float ArtCanvas::lineSnap(float v, float offset) const {
    return (std::round(scale_ * v + offset) - offset) / scale_;
}

void ArtCanvas::roundedRectangle(cairo_t* cr, float left, float top, float right, float bottom, float radius,
                                 const std::function<float(float)>& place) {
    const float r = radius;
    // The distance of the curve's control points from the ends of each corner arc; about 0.55 of
    // the radius brings a Bezier curve close to a quarter circle. Only end points go through
    // place(); control points stay where they are computed.
    const float k = 0.5486f * r;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, place(right - r), place(bottom));
    cairo_curve_to(cr, right - r + k, bottom, right, bottom - r + k, place(right), place(bottom - r));
    cairo_line_to(cr, place(right), place(top + r));
    cairo_curve_to(cr, right, top + r - k, right - r + k, top, place(right - r), place(top));
    cairo_line_to(cr, place(left + r), place(top));
    cairo_curve_to(cr, left + r - k, top, left, top + r - k, place(left), place(top + r));
    cairo_line_to(cr, place(left), place(bottom - r));
    cairo_curve_to(cr, left, bottom - r + k, left + r - k, bottom, place(left + r), place(bottom));
    cairo_line_to(cr, place(right - r), place(bottom));
    cairo_close_path(cr);
}

void ArtCanvas::fill(const PathBuilder& path, float red, float green, float blue, float alpha) {
    // Drops any path left in the context, which would otherwise be filled along with this one.
    cairo_new_path(cr_);
    path(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_set_source_rgba(cr_, red, green, blue, alpha);
    cairo_fill(cr_);
}

namespace {
// Returns the pattern it was given, so the caller still has to destroy it. Padding continues the
// end colours beyond the first and last stop.
cairo_pattern_t* withStops(cairo_pattern_t* pattern, const std::vector<ColourStop>& stops) {
    for (const ColourStop& s : stops)
        cairo_pattern_add_color_stop_rgba(pattern, s.location, s.red, s.green, s.blue, s.alpha);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    return pattern;
}
} // namespace

void ArtCanvas::fillAngledGradient(const PathBuilder& path, const std::vector<ColourStop>& stops,
                                   float angle) {
    cairo_save(cr_);
    cairo_new_path(cr_);
    path(cr_);
    // The box of every point of the path (control points too) turned by the angle.
    const double c = std::cos(angle), s = std::sin(angle);
    double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX;
    // The path is copied before cairo_clip(), which consumes it.
    cairo_path_t* copy = cairo_copy_path(cr_);
    for (int i = 0; i < copy->num_data; i += copy->data[i].header.length) {
        // Element 0 is the header and the points follow it; closing a path has a header alone and
        // adds nothing.
        for (int j = 1; j < copy->data[i].header.length; ++j) {
            const double x = copy->data[i + j].point.x, y = copy->data[i + j].point.y;
            const double rx = c * x - s * y, ry = s * x + c * y;
            minX = std::min(minX, rx);
            maxX = std::max(maxX, rx);
            minY = std::min(minY, ry);
        }
    }
    cairo_path_destroy(copy);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr_);
    // An empty path leaves the limits at their starting values, with maxX below minX, and nothing
    // is painted.
    if (maxX >= minX) {
        // Back through the inverse turn.
        const double sx = c * minX + s * minY, sy = -s * minX + c * minY;
        const double ex = c * maxX + s * minY, ey = -s * maxX + c * minY;
        cairo_pattern_t* pattern = withStops(cairo_pattern_create_linear(sx, sy, ex, ey), stops);
        cairo_set_source(cr_, pattern);
        cairo_paint(cr_);
        // The context holds its own reference to the source, so only ours is released.
        cairo_pattern_destroy(pattern);
    }
    cairo_restore(cr_);
}

void ArtCanvas::strokeOuterBorder(const PathBuilder& path, float units, float red, float green, float blue) {
    const float p = units * scale_;
    // A thin border is raised to one whole unit instead of vanishing: 0.4 units at scale_ 0.5 make
    // 0.2, so q is 1.
    const float q = p < 1 ? std::ceil(p) : std::round(p);
    cairo_save(cr_);
    // Doubled because the clip below hides the inner half of the line. With q 1 and scale_ 0.5 the
    // line is 4 wide and 2 of it show.
    cairo_set_line_width(cr_, 2 * q / scale_);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    cairo_new_path(cr_);
    path(cr_);
    // Together with the even-odd rule, the canvas rectangle around the path turns the clip into
    // everything outside the shape.
    cairo_rectangle(cr_, 0, 0, canvasWidth_, canvasHeight_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr_);
    cairo_new_path(cr_);
    path(cr_);
    cairo_set_source_rgba(cr_, red, green, blue, 1);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void ArtCanvas::shadowLayer(const PathBuilder& path, float alpha) {
    // The shape is drawn opaque in a group and the finished group is blended once, so alpha
    // applies to it as a whole.
    cairo_push_group(cr_);
    fill(path, 0, 0, 0, 1);
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, alpha);
}

void ArtCanvas::radialGloss(const PathBuilder& path, const std::vector<ColourStop>& stops, float focusX,
                            float focusY) {
    cairo_save(cr_);
    cairo_new_path(cr_);
    path(cr_);
    double x1, y1, x2, y2;
    cairo_path_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr_);
    // A flat or empty box would mean a scale by 0, which puts a cairo context into an error state.
    if (x2 > x1 && y2 > y1) {
        cairo_translate(cr_, (x1 + x2) / 2, (y1 + y2) / 2);
        cairo_scale(cr_, (x2 - x1) / 2, (y2 - y1) / 2);
        // In the scaled space the unit circle is the ellipse touching the box. Stop 0 lies on that
        // ellipse and stop 1 at the focus, given in half box sizes from the centre: for a box from
        // 0 to 100, focusX 0.5 is at 75.
        cairo_pattern_t* pattern = withStops(cairo_pattern_create_radial(0, 0, 1, focusX, focusY, 0), stops);
        cairo_set_source(cr_, pattern);
        cairo_paint(cr_);
        cairo_pattern_destroy(pattern);
    }
    cairo_restore(cr_);
}

RgbaImage ArtCanvas::image() {
    cairo_surface_flush(surface_);
    RgbaImage out;
    out.width = cairo_image_surface_get_width(surface_);
    out.height = cairo_image_surface_get_height(surface_);
    out.pixels.resize(std::size_t(out.width) * std::size_t(out.height) * 4);
    const int stride = cairo_image_surface_get_stride(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    for (int y = 0; y < out.height; ++y) {
        // Rows are found by the stride, which may be longer than the visible pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        for (int x = 0; x < out.width; ++x) {
            // Cairo keeps premultiplied native-endian ARGB; the engine takes straight RGBA.
            const uint32_t argb = row[x];
            const uint32_t a = argb >> 24;
            uint8_t* p = &out.pixels[(std::size_t(y) * std::size_t(out.width) + std::size_t(x)) * 4];
            auto straight = [a](uint32_t c) {
                // Undoes the premultiplication with rounding: a 128 and c 64 give (16320 + 64) /
                // 128 = 128. Alpha 0 has no colour to recover and would divide by zero.
                return uint8_t(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0);
            };
            p[0] = straight((argb >> 16) & 0xff);
            p[1] = straight((argb >> 8) & 0xff);
            p[2] = straight(argb & 0xff);
            p[3] = uint8_t(a);
        }
    }
    return out;
}

// Cairo applies the last call first: the point moves to the origin, the turn follows, and it moves
// back. The point itself stays fixed, and the change lasts until the caller restores the context.
void rotateAbout(cairo_t* cr, float x, float y, float angle) {
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -x, -y);
}

} // namespace pello

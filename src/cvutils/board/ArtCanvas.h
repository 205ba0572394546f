#pragma once
// A Cairo image surface set up for artwork laid out on a fixed design canvas: the canvas is scaled
// to the drawing's size in points, and points to pixels by the pixel scale. Holds the helpers the
// board's buttons and frames share: snapping, rounded rectangles, angled gradients, outer borders,
// flat shadow layers and radial gloss. Snapping is in points, as the artwork's numbers assume.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pello {

// Straight (not premultiplied) 8-bit RGBA rows, top row first.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    // The pixel at (x, y) as 0xRRGGBBAA; 0 outside the image.
    uint32_t at(int x, int y) const;
};

struct ColourStop {
    float location;
    float red, green, blue, alpha = 1;
};

class ArtCanvas {
  public:
    using PathBuilder = std::function<void(cairo_t*)>;

    // `width` and `height` are the drawing's size in points; a size below one point draws nothing.
    ArtCanvas(float width, float height, float canvasWidth, float canvasHeight, float pixelScale = 1);
    ~ArtCanvas();
    ArtCanvas(const ArtCanvas&) = delete;
    ArtCanvas& operator=(const ArtCanvas&) = delete;

    cairo_t* context() const { return cr_; }
    // The mean of the two canvas-to-points scales.
    float meanScale() const { return scale_; }
    float canvasWidth() const { return canvasWidth_; }
    float canvasHeight() const { return canvasHeight_; }

    // A design value put on a whole point (halves away from zero).
    float snap(float v) const;
    // A design value put `offset` points past a whole point.
    float lineSnap(float v, float offset) const;

    // A closed rounded rectangle with quarter-round corners of handle 0.5486 x radius; `place`
    // gives each tangent point's coordinate its snapping, the control points stay as designed.
    static void roundedRectangle(cairo_t* cr, float left, float top, float right, float bottom, float radius,
                                 const std::function<float(float)>& place);

    void fill(const PathBuilder& path, float red, float green, float blue, float alpha = 1);
    // Clips to the path (even-odd) and paints a linear gradient turned by `angle` radians across
    // its bounding box, the end colours carried on beyond both ends.
    void fillAngledGradient(const PathBuilder& path, const std::vector<ColourStop>& stops, float angle);
    // A white band `units` design units wide (never under one point) outside the path's outline.
    void strokeOuterBorder(const PathBuilder& path, float units, float red = 1, float green = 1,
                           float blue = 1);
    // The path filled black in a transparency group composited at `alpha`.
    void shadowLayer(const PathBuilder& path, float alpha);
    // Clips to the circle path and paints a radial gradient from the unit circle round its centre to
    // a point `focusX`, `focusY` (in half-sizes of the circle's box).
    void radialGloss(const PathBuilder& path, const std::vector<ColourStop>& stops, float focusX,
                     float focusY);

    RgbaImage image();

  private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    float scale_ = 1;
    float canvasWidth_, canvasHeight_;
};

// Turns `angle` radians about (x, y) on the context.
void rotateAbout(cairo_t* cr, float x, float y, float angle);

} // namespace pello

/*
 * Draws the news board's frame in one of four layouts: shadow, border, black panel, a line round
 * the message area and the lettering. design() holds each layout's measures, and draw() paints the
 * parts from back to front on an ArtCanvas, so a later part covers what it overlaps. Some measures
 * are in the phone design's coordinates and must be shifted by the layout's move, while others are
 * already on their own canvas and must not be. The size answer and the line thickness come from
 * the same choice of layout, so they agree with the drawing.
 */
#include "cvutils/board/NewsFrameArt.h"

#include <array>
#include <cmath>

namespace pello {

namespace {
struct Point {
    float x, y;
};

// The word's four letters, slanted capitals on the phone landscape canvas.
const std::vector<Point> kLetterN = {
    {51.754f, 41.045f}, {52.956f, 60.162f}, {52.782f, 64.21f},  {43.75f, 65},       {41, 33.569f},
    {59.532f, 31.948f}, {69.27f, 50.631f},  {68.014f, 30.227f}, {73.461f, 29.398f}, {76.491f, 29.133f},
    {77.107f, 36.165f}, {78.339f, 61.661f}, {62.254f, 63.068f}};
// The points are in outline order, and lettering() joins them with straight lines. The closing
// side, here from (80.9, 36.0) back to (80.6, 28.9), is added by closing the path, so the first
// point is not repeated.
const std::vector<Point> kLetterE = {{80.6f, 28.9f}, {104.2f, 26.9f}, {104.6f, 33.4f}, {90.0f, 34.7f},
                                     {90.3f, 40.6f}, {101.8f, 39.6f}, {102.2f, 45.9f}, {90.7f, 46.9f},
                                     {91.1f, 53.4f}, {105.8f, 52.1f}, {106.2f, 58.6f}, {82.9f, 60.6f},
                                     {81.8f, 44.7f}, {80.9f, 36.0f}};
const std::vector<Point> kLetterW = {{107.6f, 26.6f}, {116.0f, 25.9f}, {118.4f, 45.0f}, {122.9f, 33.2f},
                                     {129.6f, 32.6f}, {133.2f, 44.0f}, {135.6f, 24.6f}, {144.0f, 23.9f},
                                     {139.6f, 56.8f}, {132.4f, 57.4f}, {127.8f, 44.6f}, {122.6f, 58.3f},
                                     {115.0f, 59.0f}, {111.4f, 43.0f}, {109.3f, 34.0f}, {108.2f, 30.0f}};
const std::vector<Point> kLetterS = {
    {150.5f, 23.9f},  {155.0f, 22.6f}, {176.6f, 21.709f}, {177.1f, 28.4f}, {158.6f, 29.6f},
    {157.0f, 30.6f},  {157.2f, 33.0f}, {158.9f, 34.1f},   {172.5f, 33.5f}, {177.2f, 35.6f},
    {178.98f, 40.4f}, {178.8f, 48.9f}, {176.3f, 53.6f},   {171.5f, 55.6f}, {147.6f, 57.2f},
    {147.2f, 50.6f},  {166.3f, 49.4f}, {168.0f, 48.2f},   {167.8f, 45.7f}, {166.0f, 44.7f},
    {152.3f, 45.4f},  {148.0f, 43.3f}, {146.0f, 38.6f},   {146.3f, 31.2f}, {147.9f, 26.1f}};

// One painting of the whole word: a colour, a scale and a shift applied after the scale. The scale
// is taken from the canvas origin, not from the word's middle, so it moves the letters as well as
// shrinking them.
struct LetteringCopy {
    float red, green, blue;
    float scale, dx, dy;
};
constexpr float kHalo[3] = {0.966f, 1, 1};
constexpr float kEdge[3] = {0.566f, 0.124f, 0};
// The order is the stacking order: seven near-white copies spread into a halo, five dark red ones
// form the edge, and the orange face comes last. An earlier place would bury the face. In the last
// copy the N's first point, (51.754, 41.045), lands at x = 51.754 * 0.97436 - 1.9585 = 48.47 and y
// = 41.045 * 0.97436 - 4.4786 = 35.51.
const std::array<LetteringCopy, 13> kCopies = {{
    {kHalo[0], kHalo[1], kHalo[2], 1, 0, 0},
    {kHalo[0], kHalo[1], kHalo[2], 1, 0, 2},
    {kHalo[0], kHalo[1], kHalo[2], 1, -5, 2},
    {kHalo[0], kHalo[1], kHalo[2], 1, -6, -9},
    {kHalo[0], kHalo[1], kHalo[2], 1, 0, -11},
    {kHalo[0], kHalo[1], kHalo[2], 1, 0, -6},
    {kHalo[0], kHalo[1], kHalo[2], 1, -6, -10},
    {kEdge[0], kEdge[1], kEdge[2], 0.97436f, 1.0415f, -3.4787f},
    {kEdge[0], kEdge[1], kEdge[2], 0.97436f, -0.9585f, -0.4787f},
    {kEdge[0], kEdge[1], kEdge[2], 0.97436f, 0.8203f, -0.3886f},
    {kEdge[0], kEdge[1], kEdge[2], 0.97436f, 2.8203f, -1.3879f},
    {kEdge[0], kEdge[1], kEdge[2], 0.97436f, 0.0415f, -3.4786f},
    {1, 0.448f, 0, 0.97436f, -1.9585f, -4.4786f},
}};

// Holds the positions of four edges, not a width and height, so a shift must be added to both
// sides.
struct Box {
    float left, top, right, bottom, radius;
};

// Coordinates of two kinds sit side by side here. The panel and a rounded shadow are in the phone
// design and go through move; the inner line and a plain shadow already include it.
struct LayoutDesign {
    float canvasWidth, canvasHeight;
    bool landscape;
    Point move;            // of the phone design onto this canvas
    Point letteringOffset; // of the lettering
    float shadowAlpha;
    Box shadow; // rounded (plain rectangle on the tablet portrait)
    bool plainShadow;
    Box panel;
    Box innerLine; // already on this canvas
};

// The tables are static, so the returned reference stays valid after the call.
const LayoutDesign& design(NewsFrameLayout layout) {
    static const LayoutDesign phoneLandscape = {960,
                                                640,
                                                true,
                                                {0, 0},
                                                {0, 0},
                                                0.371f,
                                                {19, 566, 951, 604, 15},
                                                false,
                                                {25, 69.864f, 944, 580, 8},
                                                {50.693f, 96.846f, 914.693f, 528.846f, 8.043f}};
    // The move centres the phone's 960 by 640 design on this canvas: (1024 - 960) / 2 = 32 and
    // (768 - 640) / 2 = 64. The lettering has its own offset, one unit further right and two
    // further down.
    static const LayoutDesign tabletLandscape = {1024,
                                                 768,
                                                 true,
                                                 {32, 64},
                                                 {33, 66},
                                                 0.371f,
                                                 {19, 566, 951, 604, 15},
                                                 false,
                                                 {25, 69.864f, 944, 580, 8},
                                                 {82.693f, 160.846f, 947.307f, 593.153f, 8.043f}};
    static const LayoutDesign phonePortrait = {640,
                                               960,
                                               false,
                                               {0, 0},
                                               {5, 1},
                                               0.362f,
                                               {26, 785, 614, 828, 15},
                                               false,
                                               {29.989f, 67.588f, 608.612f, 803.812f, 7.79f},
                                               {55.005f, 89.941f, 586.995f, 763.002f, 15}};
    // The shadow here is the phone portrait one with the move of (64, 32) already added: 26 + 64 =
    // 90 and 785 + 32 = 817. The inner line is shifted likewise, 55.005 + 64 = 119.005. The panel
    // keeps the phone's numbers because draw() moves it.
    static const LayoutDesign tabletPortrait = {768,
                                                1024,
                                                false,
                                                {64, 32},
                                                {69, 33},
                                                0.362f,
                                                {90, 817, 678, 860, 0},
                                                true,
                                                {29.989f, 67.588f, 608.612f, 803.812f, 7.79f},
                                                {119.005f, 121.941f, 650.995f, 795.002f, 15}};
    switch (layout) {
    case NewsFrameLayout::PhoneLandscape:
        return phoneLandscape;
    case NewsFrameLayout::TabletLandscape:
        return tabletLandscape;
    case NewsFrameLayout::PhonePortrait:
        return phonePortrait;
    // Leaves the switch for the final return, which also answers for a value outside the
    // enumeration, so there is a table to refer to in any case.
    case NewsFrameLayout::TabletPortrait:
        break;
    }
    return tabletPortrait;
}

// A quarter-round corner from `from` to `to` whose sides meet at `corner`.
void corner(cairo_t* cr, Point from, Point to, Point cornerPoint) {
    // With this fraction a cubic curve comes very close to a quarter circle; each control point
    // lies that far from its end towards the corner. From (46.29, 79.5) to (38.5, 87.29) round
    // (38.5, 79.5) the controls are about (41.99, 79.5) and (38.5, 82.99). The curve starts at
    // cairo's current point, so the path must already stand at `from`.
    constexpr float k = 0.5523f;
    cairo_curve_to(cr, from.x + k * (cornerPoint.x - from.x), from.y + k * (cornerPoint.y - from.y),
                   to.x + k * (cornerPoint.x - to.x), to.y + k * (cornerPoint.y - to.y), to.x, to.y);
}

// The portrait border: an outer outline clockwise and an inner one the other way, so the nonzero
// fill paints only the band between them.
void borderBand(cairo_t* cr, Point m) {
    auto p = [m](float x, float y) { return Point{x + m.x, y + m.y}; };
    // The outline starts at y 61.813 while its top edge runs at 61.798, so the last line before
    // closing bridges that small step.
    Point a = p(603.314f, 61.813f);
    cairo_move_to(cr, a.x, a.y);
    corner(cr, a, p(614.402f, 73.483f), p(614.402f, 61.813f));
    cairo_line_to(cr, p(614.402f, 797.315f).x, p(614.402f, 797.315f).y);
    corner(cr, p(614.402f, 797.315f), p(602.717f, 809), p(614.402f, 809));
    cairo_line_to(cr, p(36.685f, 809).x, p(36.685f, 809).y);
    corner(cr, p(36.685f, 809), p(25, 797.315f), p(25, 809));
    cairo_line_to(cr, p(25, 73.483f).x, p(25, 73.483f).y);
    corner(cr, p(25, 73.483f), p(36.685f, 61.798f), p(25, 61.798f));
    cairo_line_to(cr, p(602.717f, 61.798f).x, p(602.717f, 61.798f).y);
    cairo_line_to(cr, a.x, a.y);
    cairo_close_path(cr);

    Point b = p(593.71f, 79.5f);
    // Starts a second subpath and keeps the first, because both outlines must be in the same fill
    // for their windings to cancel inside. Running this one in the outer direction would fill the
    // whole middle. The band left over is 38.5 - 25 = 13.5 wide on the left and 809 - 794.5 = 14.5
    // at the bottom.
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, p(46.29f, 79.5f).x, p(46.29f, 79.5f).y);
    corner(cr, p(46.29f, 79.5f), p(38.5f, 87.29f), p(38.5f, 79.5f));
    cairo_line_to(cr, p(38.5f, 786.71f).x, p(38.5f, 786.71f).y);
    corner(cr, p(38.5f, 786.71f), p(46.29f, 794.5f), p(38.5f, 794.5f));
    cairo_line_to(cr, p(593.71f, 794.5f).x, p(593.71f, 794.5f).y);
    corner(cr, p(593.71f, 794.5f), p(601.5f, 786.71f), p(601.5f, 794.5f));
    cairo_line_to(cr, p(601.5f, 87.29f).x, p(601.5f, 87.29f).y);
    corner(cr, p(601.5f, 87.29f), b, p(601.5f, 79.5f));
    cairo_close_path(cr);
}

// Shifts without scaling, so the radius carries over unchanged.
Box moved(const Box& box, Point m) {
    return {box.left + m.x, box.top + m.y, box.right + m.x, box.bottom + m.y, box.radius};
}

// Paints the whole word once per copy, all four letters in one path, so each copy finishes before
// the next goes over it. The layout's offset is added after the copy's scale and is not shrunk by
// it.
void lettering(ArtCanvas& art, Point offset) {
    for (const LetteringCopy& copy : kCopies) {
        art.fill(
            [&](cairo_t* cr) {
                for (const auto* letter : {&kLetterN, &kLetterE, &kLetterW, &kLetterS}) {
                    bool first = true;
                    for (const Point& v : *letter) {
                        // Snapping comes last, on the final position; snapping the unscaled point
                        // would be undone by the scale and shifts.
                        const float x = art.snap(v.x * copy.scale + copy.dx + offset.x);
                        const float y = art.snap(v.y * copy.scale + copy.dy + offset.y);
                        // Each letter must begin with a move: after a closed path cairo's current
                        // point is that letter's start, and a line from there would tie the next
                        // letter to it.
                        if (first)
                            cairo_move_to(cr, x, y);
                        else
                            cairo_line_to(cr, x, y);
                        first = false;
                    }
                    cairo_close_path(cr);
                }
            },
            copy.red, copy.green, copy.blue);
    }
}
} // namespace

// The offered size is ignored: the answer is the design canvas, 960 by 640 for the phone
// landscape.
CGSize NewsFrameArt::sizeThatFits(NewsFrameLayout layout, CGSize) {
    const LayoutDesign& d = design(layout);
    return CGSizeMake(d.canvasWidth, d.canvasHeight);
}

// Rounds the design thickness, 4 in landscape and 5 in portrait, to a whole number at the given
// scale. Portrait at 0.5 gives 2.5, rounded to 3. Below 1 it rounds up, so landscape at 0.1 gives
// 0.4 and then 1, where plain rounding would give 0 and lose the line.
float NewsFrameArt::innerLineThickness(NewsFrameLayout layout, float meanScale) {
    const float p = (design(layout).landscape ? 4 : 5) * meanScale;
    return p < 1 ? std::ceil(p) : std::round(p);
}

RgbaImage NewsFrameArt::draw(NewsFrameLayout layout, float width, float height, float pixelScale) {
    const LayoutDesign& d = design(layout);
    ArtCanvas art(width, height, d.canvasWidth, d.canvasHeight, pixelScale);
    cairo_t* cr = art.context();
    const float b = art.meanScale();
    // Two ways to treat the coordinates of a rounded rectangle: snapped by the canvas, or left as
    // designed, which only the landscape border uses.
    auto snapped = [&art](float v) { return art.snap(v); };
    auto fixed = [](float v) { return v; };

    // Shadow.
    if (d.plainShadow) {
        art.shadowLayer(
            [&](cairo_t* c) {
                // Not moved, since this box is already on its canvas. Cairo wants a width and
                // height, so the edges are subtracted first: 678 - 90 = 588 and 860 - 817 = 43.
                cairo_rectangle(c, art.snap(d.shadow.left), art.snap(d.shadow.top),
                                art.snap(d.shadow.right - d.shadow.left),
                                art.snap(d.shadow.bottom - d.shadow.top));
            },
            d.shadowAlpha);
    } else {
        const Box s = moved(d.shadow, d.move);
        art.shadowLayer(
            [&](cairo_t* c) {
                ArtCanvas::roundedRectangle(c, s.left, s.top, s.right, s.bottom, s.radius, snapped);
            },
            d.shadowAlpha);
    }
    // Border.
    if (d.landscape) {
        // A solid white box in the phone design's coordinates. The black panel painted over it
        // leaves the visible border: 25 - 19 = 6 units on the left and 587 - 580 = 7 at the
        // bottom.
        const Box border = moved({19, 64, 950, 587, 12}, d.move);
        art.fill(
            [&](cairo_t* c) {
                ArtCanvas::roundedRectangle(c, border.left, border.top, border.right, border.bottom,
                                            border.radius, fixed);
            },
            1, 1, 1);
    } else {
        // Only a band is filled here, and the panel then covers its inner part: on the left the
        // band begins at 25 and the panel at 29.989, so about 5 units stay white.
        art.fill([&](cairo_t* c) { borderBand(c, d.move); }, 1, 1, 1);
    }
    // Panel.
    const Box panel = moved(d.panel, d.move);
    art.fill(
        [&](cairo_t* c) {
            ArtCanvas::roundedRectangle(c, panel.left, panel.top, panel.right, panel.bottom, panel.radius,
                                        snapped);
        },
        0, 0, 0);
    // Inner line round the message area.
    const float thickness = innerLineThickness(layout, b);
    // Dividing by the scale turns the whole-number thickness back into design units, so that it
    // comes out whole again when drawn. In landscape this width serves only to work out the offset
    // below; the stroke itself goes through strokeOuterBorder.
    const float lineWidth = d.landscape ? 2 * thickness / b : thickness / b;
    // The fraction of half the line's scaled width. In portrait at 0.5 the thickness is 3, the
    // width 3 / 0.5 = 6, half of it scaled is 1.5 and the offset 0.5; an even thickness gives 0.
    // In landscape the doubled width makes the half a whole number, so nominally there is no
    // offset.
    const float offset = std::fmod(lineWidth * 0.5f * b, 1.0f);
    const Box& line = d.innerLine;
    // The fill and the stroke share this shape, so the line follows the edge of the black area
    // exactly.
    auto lineShape = [&](cairo_t* c) {
        ArtCanvas::roundedRectangle(c, line.left, line.top, line.right, line.bottom, line.radius,
                                    [&](float v) { return art.lineSnap(v, offset); });
    };
    art.fill(lineShape, 0, 0, 0);
    if (d.landscape) {
        art.strokeOuterBorder(lineShape, 4);
    } else {
        // A stroke draws whatever the current path holds, so leftovers are cleared before the
        // shape is added. cairo_stroke empties the path again afterwards.
        cairo_new_path(cr);
        lineShape(cr);
        cairo_set_line_width(cr, lineWidth);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        cairo_set_source_rgba(cr, 0.989f, 1, 1, 1);
        cairo_stroke(cr);
    }
    // Comes last so that the word and its halo lie over the frame wherever they overlap it.
    lettering(art, d.letteringOffset);
    return art.image();
}

} // namespace pello

/*
 * Draws the board's buttons and lettering into images, layer upon layer from fixed design numbers.
 * draw sets up a canvas of the button's design size and hands it to drawClose or drawGreenLayers,
 * while drawText works in plain points and sends each line to drawLettering. Later layers cover
 * earlier ones, so the order of the calls is part of the artwork. The lettering shares one font
 * setting and one cached face, kept in statics without a lock, so it has to be drawn from one
 * thread at a time.
 */
#include "cvutils/board/BoardButtonArt.h"

#include "foundation/Log.h"
#include "foundation/storage/Paths.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pello {

namespace {
std::string& fontPathSetting() {
    static std::string path;
    return path;
}

// The rounded face, loaded once per path; nothing when the file cannot be read.
cairo_font_face_t* roundedFace() {
    static std::string loadedPath;
    static FT_Library library = nullptr;
    static cairo_font_face_t* face = nullptr;
    const std::string path = fontPathSetting().empty()
                                 ? Paths::join(Paths::bundle(), "ArialRoundedMTBold.ttf")
                                 : fontPathSetting();
    // A failure is remembered too: loadedPath is set before the file is opened, so a font that
    // cannot be read is tried and logged once, and later calls return nothing until the path
    // changes.
    if (path == loadedPath) return face;
    loadedPath = path;
    face = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        logLine(LogLevel::Error,
                "BoardButtonArt: FreeType did not start; lettering drawn in the default face");
        return nullptr;
    }
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &ftFace) != 0) {
        logLine(LogLevel::Error,
                "BoardButtonArt: cannot read the font \"%s\"; lettering drawn in the default face",
                path.c_str());
        return nullptr;
    }
    // The cairo face draws through ftFace without owning it, so ftFace stays open for as long as
    // the cairo face may be used.
    face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    // Every face loaded stays listed: drawn surfaces may still refer to an older one.
    static std::vector<cairo_font_face_t*> loaded;
    loaded.push_back(face);
    return face;
}

constexpr float kBorderUnits = 4;

// Rectangles are left, top, right, bottom in design units. A stop's first number is its location,
// followed by red, green and blue, with alpha left at 1.
struct GreenDesign {
    float canvasWidth, canvasHeight;
    float shadowL, shadowT, shadowR, shadowB;
    float bodyL, bodyT, bodyR, bodyB;
    float panelL, panelT, panelR, panelB;
    ColourStop body0, body1, panel0, panel1; // normal
    ColourStop pressedBody0, pressedBody1, pressedPanel0, pressedPanel1;
};

const GreenDesign kArrowDesign = {114,
                                  82,
                                  4,
                                  36.5f,
                                  110,
                                  79.5f,
                                  6.5f,
                                  6,
                                  107.5f,
                                  66,
                                  12.5f,
                                  10,
                                  101.5f,
                                  61,
                                  {0, 0.307f, 0.745f, 0.18f},
                                  {1, 0.09f, 0.321f, 0.06f},
                                  {0, 0.246f, 1, 0.066f},
                                  {1, 0.057f, 0.393f, 0},
                                  {0, 0.985f, 0.951f, 0},
                                  {1, 0.847f, 0.772f, 0},
                                  {0, 0.996f, 1, 0},
                                  {1, 0.857f, 0.848f, 0}};
const GreenDesign kGetItDesign = {268,
                                  80,
                                  4,
                                  35.5f,
                                  264,
                                  78.5f,
                                  8,
                                  5,
                                  260,
                                  65,
                                  15,
                                  9,
                                  252,
                                  60,
                                  {0, 0.307f, 0.745f, 0.18f},
                                  {1, 0.09f, 0.321f, 0.06f},
                                  {0, 0.246f, 1, 0.066f},
                                  {1, 0.057f, 0.393f, 0},
                                  {0, 1, 0.99f, 0},
                                  {1, 1, 0.951f, 0},
                                  {0, 1, 0.975f, 0},
                                  {1, 1, 0.758f, 0}};

void triangle(cairo_t* cr, const ArtCanvas& art, float x1, float y1, float x2, float y2, float x3, float y3) {
    cairo_move_to(cr, art.snap(x1), art.snap(y1));
    cairo_line_to(cr, art.snap(x2), art.snap(y2));
    cairo_line_to(cr, art.snap(x3), art.snap(y3));
    cairo_close_path(cr);
}

// Word-wrapped, centred lines from the rectangle's top, as the platform draws text in a box.
void drawLettering(ArtCanvas& art, const std::string& text, float x, float y, float width, float size,
                   float red, float green, float blue) {
    cairo_t* cr = art.context();
    cairo_save(cr);
    if (cairo_font_face_t* face = roundedFace())
        cairo_set_font_face(cr, face);
    else
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    std::vector<std::string> lines;
    // Splitting at white space treats a line break as a space, which is why drawText cuts its text
    // at the breaks first.
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string tried = line.empty() ? word : line + " " + word;
        cairo_text_extents_t extents;
        cairo_text_extents(cr, tried.c_str(), &extents);
        // A word wider than the box gets a line to itself, uncut, and sticks out equally on both
        // sides; without the empty-line test it would push an empty line first.
        if (!line.empty() && extents.x_advance > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = tried;
        }
    }
    if (!line.empty()) lines.push_back(line);
    cairo_set_source_rgba(cr, red, green, blue, 1);
    double baseline = y + font.ascent;
    for (const std::string& l : lines) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, l.c_str(), &extents);
        cairo_move_to(cr, x + (width - extents.x_advance) / 2, baseline);
        cairo_show_text(cr, l.c_str());
        baseline += font.height;
    }
    cairo_restore(cr);
}

// One full pass of a green button, normal or pressed, from the shadow up to the sign. On the arrow
// buttons the body shows round the panel as a rim 6 units wide at the sides, 4 at the top and 5 at
// the bottom.
void drawGreenLayers(ArtCanvas& art, BoardButtonKind kind, const GreenDesign& d, bool pressed) {
    cairo_t* cr = art.context();
    auto snapped = [&art](float v) { return art.snap(v); };
    auto shadow = [&](cairo_t* c) {
        ArtCanvas::roundedRectangle(c, d.shadowL, d.shadowT, d.shadowR, d.shadowB, 15, snapped);
    };
    auto body = [&](cairo_t* c) {
        ArtCanvas::roundedRectangle(c, d.bodyL, d.bodyT, d.bodyR, d.bodyB, 15, snapped);
    };
    auto panel = [&](cairo_t* c) {
        ArtCanvas::roundedRectangle(c, d.panelL, d.panelT, d.panelR, d.panelB, 12, snapped);
    };
    art.shadowLayer(shadow, 0.4f);
    art.fillAngledGradient(body, {pressed ? d.pressedBody0 : d.body0, pressed ? d.pressedBody1 : d.body1},
                           -1.501f);
    art.strokeOuterBorder(body, kBorderUnits);
    art.fillAngledGradient(
        panel, {pressed ? d.pressedPanel0 : d.panel0, pressed ? d.pressedPanel1 : d.panel1}, -1.571f);
    switch (kind) {
    case BoardButtonKind::Back:
        cairo_save(cr);
        // The triangle is drawn pointing up with nearly equal sides, so its other corners lie at
        // the lower right and lower left. Turning it by 0.524 radians, 30 degrees clockwise,
        // brings the lower left corner round to point straight left. The turn's centre is the
        // middle of the triangle's box: (13.565 + 50.034) / 2 = 31.8.
        rotateAbout(cr, 60.977f, 31.799f, 0.524f);
        art.fill([&](cairo_t* c) { triangle(c, art, 40.173f, 50.034f, 81.78f, 50.034f, 60.977f, 13.565f); },
                 0, 0, 0);
        cairo_restore(cr);
        cairo_save(cr);
        // The white triangle goes on top, about 2 units right and 2 up, leaving the black one
        // visible as a shadow below and to the left.
        rotateAbout(cr, 63.04f, 29.799f, 0.524f);
        art.fill([&](cairo_t* c) { triangle(c, art, 42.236f, 48.034f, 83.843f, 48.034f, 63.04f, 11.565f); },
                 1, 1, 1);
        cairo_restore(cr);
        break;
    case BoardButtonKind::Next:
        cairo_save(cr);
        rotateAbout(cr, 50.386f, 41.957f, 0.524f);
        // Scaling by -1 both ways is a half turn, so the arrow that points left on Back points
        // right here. The two shifts are needed because cairo scales about its origin.
        cairo_translate(cr, 50.386f, 41.957f);
        cairo_scale(cr, -1, -1);
        cairo_translate(cr, -50.386f, -41.957f);
        art.fill([&](cairo_t* c) { triangle(c, art, 28.662f, 60.999f, 72.111f, 60.999f, 50.386f, 22.915f); },
                 0, 0, 0);
        cairo_restore(cr);
        cairo_save(cr);
        rotateAbout(cr, 48.411f, 39.436f, 0.524f);
        cairo_translate(cr, 48.411f, 39.436f);
        cairo_scale(cr, -1, -1);
        cairo_translate(cr, -48.411f, -39.436f);
        art.fill([&](cairo_t* c) { triangle(c, art, 28.278f, 57.7f, 68.543f, 57.7f, 48.411f, 21.172f); }, 1,
                 1, 1);
        cairo_restore(cr);
        break;
    default:
        // The black copy is drawn first and 4 design units lower (17 against 13), as the shadow of
        // the white one.
        drawLettering(art, "GET IT NOW", art.snap(16), art.snap(17), art.snap(231), 30, 0, 0, 0);
        drawLettering(art, "GET IT NOW", art.snap(16), art.snap(13), art.snap(231), 30, 1, 1, 1);
        break;
    }
}

// x and y are the left and top of the circle's box. The diameter is snapped before it is halved,
// so both sides land on whole points: at the design size 26.857 and 50.523 become 27 and 51,
// giving sides at 27 and 78.
void circle(cairo_t* cr, const ArtCanvas& art, float x, float y, float diameter) {
    const float d = art.snap(diameter);
    const float r = d / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, art.snap(x) + r, art.snap(y) + r, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void drawClose(ArtCanvas& art, bool pressed) {
    cairo_t* cr = art.context();
    art.radialGloss(
        [&](cairo_t* c) { circle(c, art, 26.857f, 27.035f, 50.523f); },
        {{1, 0, 0, 0, 0.5f}, {0.129f, 0.103f, 0.103f, 0.103f, 0.5f}, {0, 0.097f, 0.097f, 0.097f, 0}}, -0.431f,
        0.369f);
    art.fill([&](cairo_t* c) { circle(c, art, 26.08f, 24.703f, 48.191f); }, 1, 1, 1);
    art.radialGloss([&](cairo_t* c) { circle(c, art, 30.902f, 28.902f, 40.196f); },
                    {{1, 0.989f, 1, 1}, {0.043f, 0.52f, 0.006f, 0.006f}, {0.573f, 0.903f, 0.08f, 0.051f}}, 0,
                    -0.943f);
    // This disc is opaque and takes the red face's place. At the design size both snap to the same
    // circle: 30.5 and 30.902 go to 31, 28.804 and 28.902 to 29.
    if (pressed) art.fill([&](cairo_t* c) { circle(c, art, 30.5f, 28.804f, 40.196f); }, 1, 0.788f, 0);
    // The cross: one capsule turned both ways about the face's centre.
    auto capsule = [&](cairo_t* c) {
        // At the design size the bar runs from 35 to 65 across and 45 to 51 down, so r is 3. Cairo
        // joins the two half circles with the bottom edge, and closing the path adds the top one.
        const float left = art.snap(35.407f), right = art.snap(65.305f);
        const float top = art.snap(45.462f), bottom = art.snap(50.576f);
        const float r = (bottom - top) / 2;
        cairo_new_sub_path(c);
        cairo_arc(c, right - r, top + r, r, -M_PI / 2, M_PI / 2);
        cairo_arc(c, left + r, top + r, r, M_PI / 2, 3 * M_PI / 2);
        cairo_close_path(c);
    };
    // 45 degrees either way, about the middle of the bar's unsnapped numbers: (35.407 + 65.305) /
    // 2 = 50.356.
    for (float angle : {0.785f, -0.785f}) {
        cairo_save(cr);
        rotateAbout(cr, 50.356f, 48.019f, angle);
        art.fill(capsule, 0.989f, 1, 1);
        cairo_restore(cr);
    }
}
} // namespace

// draw uses these sizes as the design canvas, so the coordinates above fit only while the two
// agree. The zero size answers a value outside the enum.
CGSize BoardButtonArt::sizeThatFits(BoardButtonKind kind, CGSize) {
    switch (kind) {
    case BoardButtonKind::Close:
        return CGSizeMake(100, 100);
    case BoardButtonKind::Back:
    case BoardButtonKind::Next:
        return CGSizeMake(114, 82);
    case BoardButtonKind::GetIt:
        return CGSizeMake(268, 80);
    }
    return CGSizeZero;
}

RgbaImage BoardButtonArt::draw(BoardButtonKind kind, float width, float height, bool pressed,
                               float pixelScale) {
    const CGSize canvas = sizeThatFits(kind);
    ArtCanvas art(width, height, canvas.width, canvas.height, pixelScale);
    if (kind == BoardButtonKind::Close) {
        drawClose(art, pressed);
    } else {
        const GreenDesign& design = kind == BoardButtonKind::GetIt ? kGetItDesign : kArrowDesign;
        // The normal pass stays beneath the pressed one, so the shadow is laid twice: where
        // nothing covers it, 0.4 twice gives 1 - 0.6 x 0.6 = 0.64.
        drawGreenLayers(art, kind, design, false);
        // Pressed: every layer again over the normal drawing, yellow.
        if (pressed) drawGreenLayers(art, kind, design, true);
    }
    return art.image();
}

RgbaImage BoardButtonArt::drawText(const std::string& text, float width, float height, float size,
                                   bool button, float pixelScale) {
    ArtCanvas art(width, height, width > 0 ? width : 1, height > 0 ? height : 1, pixelScale);
    float top = 0;
    if (button) {
        // The face keeps clear of its frame's edges: a frame set in a corner of the screen would
        // otherwise show a face cut off by the screen's edges.
        const float inset = std::max(2.0f, 0.12f * std::min(width, height));
        art.fill(
            [&](cairo_t* c) {
                ArtCanvas::roundedRectangle(c, inset, inset, width - inset, height - inset, 8,
                                            [](float v) { return v; });
            },
            1, 1, 1);
        top = (height - size * 1.2f) / 2;
    } else {
        // A label's lines sit round its middle.
        int lines = 1;
        // Only line breaks count here, not lines made by wrapping. Two lines of size 20 in a
        // height of 100 start at (100 - 48) / 2 = 26.
        for (char c : text)
            lines += c == '\n';
        top = (height - size * 1.2f * float(lines)) / 2;
    }
    // Each line of the text wraps on its own.
    std::size_t start = 0;
    // The test includes the end, so an empty text, or one ending in a break, gets a last pass with
    // an empty line that draws nothing. The pass that finds no further break leaves the loop.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (button)
            drawLettering(art, line, 0, top, width, size, 0.1f, 0.3f, 0.8f);
        else
            drawLettering(art, line, 0, top, width, size, 1, 1, 1);
        top += size * 1.2f;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return art.image();
}

// Only stores the path; roundedFace opens the font when the next lettering is drawn.
void BoardButtonArt::setFontPath(const std::string& path) {
    fontPathSetting() = path;
}

} // namespace pello

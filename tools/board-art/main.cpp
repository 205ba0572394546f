// board-art: writes the news board's drawn artwork as PNG files into a folder: each button normal
// and pressed at its canvas size, half of it and stretched, and each frame at its board size, its
// canvas size and a few others, over a mid-grey so that transparent parts show.
// Usage: board-art OUTPUT_FOLDER [FONT_FILE]
#include "cvutils/board/BoardButtonArt.h"
#include "cvutils/board/NewsFrameArt.h"
#include "foundation/storage/Paths.h"
#include "platform/media/ImageDecoder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

using namespace pello;

namespace {
// Blends straight-alpha pixels onto a grey of 110 and writes the result fully opaque. A white
// pixel with alpha 128 becomes (255 * 128 + 110 * 127) / 255 = 182, the division dropping the
// fraction. Returns false when encoding yields nothing or the stream fails, which main() turns
// into its exit code.
bool writeOverGrey(const RgbaImage& image, const std::string& path) {
    std::vector<uint8_t> rgba(image.pixels.size());
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const unsigned a = image.pixels[i + 3];
        for (int c = 0; c < 3; ++c)
            rgba[i + std::size_t(c)] =
                uint8_t((image.pixels[i + std::size_t(c)] * a + 110 * (255 - a)) / 255);
        rgba[i + 3] = 255;
    }
    auto png = ImageDecoder::encodePng(rgba.data(), uint32_t(image.width), uint32_t(image.height), false);
    if (!png) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
    std::printf("%s %dx%d\n", path.c_str(), image.width, image.height);
    // The stream state covers a file that could not be opened as well as a failed write, so
    // neither needs a check of its own.
    return bool(out);
}
// `over` blended onto `base` with its top-left corner at (x, y).
void blend(RgbaImage& base, const RgbaImage& over, int x, int y) {
    for (int j = 0; j < over.height; ++j)
        for (int i = 0; i < over.width; ++i) {
            const int bx = x + i, by = y + j;
            // Pixels that land outside the base are dropped, so callers may place artwork across
            // an edge. On the phone board the Close button starts at x = 438 and is asked for 50
            // wide, so its columns from 480 on end here.
            if (bx < 0 || by < 0 || bx >= base.width || by >= base.height) continue;
            const uint8_t* o = &over.pixels[(std::size_t(j) * std::size_t(over.width) + std::size_t(i)) * 4];
            uint8_t* b = &base.pixels[(std::size_t(by) * std::size_t(base.width) + std::size_t(bx)) * 4];
            const unsigned a = o[3];
            for (int c = 0; c < 3; ++c)
                b[c] = uint8_t((o[c] * a + b[c] * (255 - a)) / 255);
            // Keeps the larger alpha: an opaque base stays opaque under a soft edge, and a
            // transparent spot takes the alpha of what is drawn on it.
            b[3] = uint8_t(std::max<unsigned>(b[3], a));
        }
}

// The whole board as it lays out on a phone or a tablet in landscape: frame, a striped message
// picture and the buttons at their places, Next drawn pressed.
RgbaImage wholeBoard(bool tablet) {
    RgbaImage board =
        NewsFrameArt::draw(tablet ? NewsFrameLayout::TabletLandscape : NewsFrameLayout::PhoneLandscape,
                           tablet ? 1024 : 480, tablet ? 768 : 320);
    const CGRect image = tablet ? CGRectMake(85, 162, 860, 430) : CGRectMake(26, 49, 430, 215);
    // The pixel list starts empty and the loops append four bytes at a time, row by row, so it
    // ends up at exactly width * height * 4 bytes, the layout blend() indexes.
    RgbaImage stripes{int(image.size.width), int(image.size.height), {}};
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; ++x) {
            // Diagonal bands 16 pixels wide: x + y from 0 to 15 gives the first colour, 16 to 31
            // the second, then the first again.
            const bool on = ((x + y) / 16) % 2 == 0;
            stripes.pixels.insert(stripes.pixels.end(),
                                  {uint8_t(on ? 40 : 90), uint8_t(on ? 120 : 170), 235, 255});
        }
    // Order matters from here on, as each blend covers what lies below: the picture goes over the
    // frame, then the buttons over both.
    blend(board, stripes, int(image.origin.x), int(image.origin.y));
    // Both rectangles are given as origin then size, the tablet one first. Swapping the two would
    // still compile but put the buttons in the wrong places.
    const struct {
        BoardButtonKind kind;
        CGRect tablet, phone;
        bool pressed;
    } buttons[] = {{BoardButtonKind::Close, {{916, 71}, {100, 100}}, {{438, 3}, {50, 50}}, false},
                   {BoardButtonKind::Next, {{701, 611}, {114, 80}}, {{333, 273}, {57, 40}}, true},
                   {BoardButtonKind::Back, {{227, 611}, {114, 80}}, {{97, 273}, {57, 40}}, false},
                   {BoardButtonKind::GetIt, {{386, 611}, {268, 80}}, {{176, 273}, {134, 40}}, false}};
    for (const auto& b : buttons) {
        const CGRect r = tablet ? b.tablet : b.phone;
        blend(board, BoardButtonArt::draw(b.kind, r.size.width, r.size.height, b.pressed), int(r.origin.x),
              int(r.origin.y));
    }
    return board;
}
} // namespace

int main(int argc, char** argv) {
    // The argument count is tested first, so argv[1] is not read when it is absent. Without a
    // folder the usage text goes to stderr with exit code 2; asking for help prints it to stdout
    // and returns 0.
    if (argc < 2 || std::string(argv[1]) == "--help") {
        std::fprintf(argc < 2 ? stderr : stdout, "Usage: board-art OUTPUT_FOLDER [FONT_FILE]\n");
        return argc < 2 ? 2 : 0;
    }
    const std::string folder = argv[1];
    Paths::createDirectories(folder);
    // Has to come before the first draw, so that the whole set is made with the same font setting.
    if (argc > 2) BoardButtonArt::setFontPath(argv[2]);
    // Gathers the results with &=, which does not short-circuit: after one failed file the rest
    // are still attempted, and the exit code is 1 if any failed.
    bool ok = true;
    const struct {
        BoardButtonKind kind;
        const char* name;
    } buttons[] = {{BoardButtonKind::Close, "close"},
                   {BoardButtonKind::Back, "back"},
                   {BoardButtonKind::Next, "next"},
                   {BoardButtonKind::GetIt, "getit"}};
    for (const auto& b : buttons) {
        const CGSize canvas = BoardButtonArt::sizeThatFits(b.kind);
        const CGSize sizes[] = {canvas, CGSizeMake(canvas.width / 2, canvas.height / 2),
                                CGSizeMake(canvas.width * 1.5f, canvas.height)};
        // Matched to sizes by index, so both arrays and the loop bound must change together. The
        // names give files such as button-close-half-pressed.png.
        const char* sizeNames[] = {"canvas", "half", "wide"};
        for (int s = 0; s < 3; ++s)
            for (bool pressed : {false, true})
                ok &= writeOverGrey(BoardButtonArt::draw(b.kind, sizes[s].width, sizes[s].height, pressed),
                                    folder + "/button-" + b.name + "-" + sizeNames[s] +
                                        (pressed ? "-pressed.png" : "-normal.png"));
    }
    const struct {
        NewsFrameLayout layout;
        const char* name;
        CGSize boardSize;
    } frames[] = {{NewsFrameLayout::PhoneLandscape, "phone-landscape", CGSizeMake(480, 320)},
                  {NewsFrameLayout::PhonePortrait, "phone-portrait", CGSizeMake(320, 480)},
                  {NewsFrameLayout::TabletLandscape, "tablet-landscape", CGSizeMake(1024, 768)},
                  {NewsFrameLayout::TabletPortrait, "tablet-portrait", CGSizeMake(768, 1024)}};
    for (const auto& f : frames) {
        const CGSize canvas = NewsFrameArt::sizeThatFits(f.layout);
        // Besides the two regular sizes, a very small one and one at half height show how the
        // frame copes when its proportions are far from the canvas. The order must match
        // sizeNames.
        const CGSize sizes[] = {f.boardSize, canvas, CGSizeMake(100, 60),
                                CGSizeMake(canvas.width, canvas.height / 2)};
        const char* sizeNames[] = {"board", "canvas", "tiny", "squashed"};
        for (int s = 0; s < 4; ++s)
            ok &= writeOverGrey(NewsFrameArt::draw(f.layout, sizes[s].width, sizes[s].height),
                                folder + "/frame-" + f.name + "-" + sizeNames[s] + ".png");
    }
    ok &= writeOverGrey(wholeBoard(false), folder + "/board-phone-landscape.png");
    ok &= writeOverGrey(wholeBoard(true), folder + "/board-tablet-landscape.png");
    return ok ? 0 : 1;
}

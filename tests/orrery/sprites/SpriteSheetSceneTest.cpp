// The orrery-demo sprite-sheet scene under a running director: every arrow, self-rendered or
// batched, plain, flipped or read from its turned copy, lands where its frame's offset puts it.
#include "orrery/DirectorTestFixture.h"

// The scene itself, as orrery-demo shows it.
#include "../tools/orrery-demo/scenes/SpriteSheetScene.cpp"

#include <filesystem>

namespace {
enum class Colour { Red, Green, Blue, Black };

Colour classify(const uint8_t p[4]) {
    auto near = [](int v, int target) { return std::abs(v - target) <= 8; };
    if (near(p[0], 255) && near(p[1], 0) && near(p[2], 0)) return Colour::Red;
    if (near(p[0], 0) && near(p[1], 255) && near(p[2], 0)) return Colour::Green;
    if (near(p[0], 0) && near(p[1], 0) && near(p[2], 255)) return Colour::Blue;
    if (near(p[0], 0) && near(p[1], 0) && near(p[2], 0)) return Colour::Black;
    return Colour(-1);
}

struct Sample {
    float x, y; // in the sprite's untrimmed 40 x 24 space
    Colour plain, flippedX, flippedY;
};
// The trimmed 32 x 16 arrow (green top rows, red left half, blue right half) sits at (6, 3) in its
// 40 x 24 frame; flipped horizontally at (2, 3) with blue on the left; flipped vertically at (6, 5)
// with the green rows at the bottom.
const Sample kSamples[] = {
    {10, 12, Colour::Red, Colour::Blue, Colour::Red},    {30, 12, Colour::Blue, Colour::Red, Colour::Blue},
    {14, 17, Colour::Green, Colour::Green, Colour::Red}, {14, 7, Colour::Red, Colour::Blue, Colour::Green},
    {36, 12, Colour::Blue, Colour::Black, Colour::Blue}, {30, 20, Colour::Black, Colour::Black, Colour::Blue},
    {4, 12, Colour::Black, Colour::Blue, Colour::Black}, {14, 4, Colour::Red, Colour::Blue, Colour::Black},
};
} // namespace

class SpriteSheetSceneTest : public DirectorCachesTest {};

TEST_F(SpriteSheetSceneTest, FramesLandInTheirPlaces) {
    director->setProjection(kCCDirectorProjection2D);
    director->runWithScene(makeSpriteSheetScene());
    director->drawScene();
    const CGSize win = director->winSize();
    const float scale = spriteSheetDemoScale(win);
    std::filesystem::path folder = std::filesystem::path(PELLO_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    Screenshot::writePNG((folder / "sprite-sheet.png").string(), kWidth, kHeight,
                         Screenshot::readRGB(kWidth, kHeight));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            const ArrowPlacement& placement = kArrowPlacements[column];
            const CGPoint centre = arrowPosition(win, column, row);
            for (const Sample& sample : kSamples) {
                const int x = int(std::floor(centre.x + scale * (sample.x - 20)));
                const int y = int(std::floor(centre.y + scale * (sample.y - 12)));
                uint8_t p[4];
                Screenshot::readPixel(x, y, p);
                const Colour expected = placement.flipX   ? sample.flippedX
                                        : placement.flipY ? sample.flippedY
                                                          : sample.plain;
                EXPECT_EQ(classify(p), expected)
                    << "row " << row << ", column " << column << ", sample (" << sample.x << ", " << sample.y
                    << ") at pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1]) << ","
                    << int(p[2]);
            }
        }
    }
}

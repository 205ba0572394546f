/*
 * Checks that a coverage map tells which cells of a texture hold alpha or colour, and that a quad
 * drawn with its empty tiles left out looks the same as one drawn whole. The first two tests build
 * maps straight from pixel memory and query them by texel rectangle and by cell. The last one
 * draws with a mapped and then an unmapped texture, reads both pictures back and compares them.
 * One sparse picture serves the first and the last test, so moving a texel there can change the
 * expected answers.
 */
#include "orrery/TextureTestGL.h"

#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureCoverage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr uint32_t kCoverageSide = 256;

// A transparent field with an opaque patch, two faint texels and one texel of colour without alpha
// (straight alpha: it adds light only under premultiplied blending).
std::vector<uint8_t> sparsePixels() {
    std::vector<uint8_t> pixels(std::size_t(kCoverageSide) * kCoverageSide * 4, 0);
    auto set = [&](uint32_t x, uint32_t y, std::array<uint8_t, 4> rgba) {
        std::memcpy(&pixels[(std::size_t(y) * kCoverageSide + x) * 4], rgba.data(), 4);
    };
    // The patch spans texels 200 to 209 by 30 to 39. With cells of 16 texels it crosses cell
    // borders and touches columns 12 and 13 and rows 1 and 2.
    for (uint32_t y = 30; y < 40; ++y)
        for (uint32_t x = 200; x < 210; ++x)
            set(x, y, {250, 120, 10, 255});
    // Faint texels on the first and last texel of their cells, next to empty ones.
    set(16, 180, {40, 40, 40, 40});
    set(47, 150, {40, 40, 40, 40});
    set(100, 100, {0, 200, 0, 0});
    return pixels;
}

} // namespace

TEST(TextureCoverageTest, CellsAnswerForTheTexelsTheyHold) {
    const std::vector<uint8_t> pixels = sparsePixels();
    const CCTextureCoverage map =
        CCTextureCoverage::fromPixels(pixels.data(), CCTextureFormat::RGBA8888, kCoverageSide, kCoverageSide);
    ASSERT_FALSE(map.empty());
    constexpr uint8_t alpha = CCTextureCoverage::kAnyAlpha, any = CCTextureCoverage::kAnyComponent;
    // Answers lean towards true. A rectangle reaching outside the texture, up to 258 or starting
    // at -3, counts as covered although the texels there are empty. The one starting at 210.2 must
    // find the patch, whose last column is 209, because linear filtering reads half a texel
    // further: 210.2 - 0.5 = 209.7. The empty field ends at 90, before the cell at 96 that holds
    // the coloured texel 100.
    struct Case {
        const char* name;
        float s0, t0, s1, t1;
        uint8_t bits;
        bool expected;
    } cases[] = {
        {"empty field", 40, 40, 90, 90, any, false},
        {"the patch", 202, 32, 204, 34, alpha, true},
        {"beside the patch, within filtering reach", 210.2f, 35, 220, 36, alpha, true},
        {"far beside the patch", 240, 60, 250, 70, any, false},
        {"the faint texel", 16, 179, 18, 181, alpha, true},
        {"colour without alpha, by alpha", 99, 99, 101, 101, alpha, false},
        {"colour without alpha, by any component", 99, 99, 101, 101, any, true},
        {"past the texture's edge", 250, 250, 258, 258, any, true},
        {"before the texture's start", -3, 60, 2, 70, any, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map.anyInTexels(c.s0, c.t0, c.s1, c.t1, c.bits), c.expected) << c.name;

    // Alpha-only texels take their colour from the vertices; opaque formats have nothing to skip.
    std::vector<uint8_t> alphaOnly(std::size_t(kCoverageSide) * kCoverageSide, 0);
    const CCTextureCoverage a8 =
        CCTextureCoverage::fromPixels(alphaOnly.data(), CCTextureFormat::A8, kCoverageSide, kCoverageSide);
    EXPECT_FALSE(a8.anyInTexels(40, 40, 90, 90, alpha));
    EXPECT_TRUE(a8.anyInTexels(40, 40, 90, 90, any));
    // An empty map means that nothing is known, not that the texture is empty: a format without
    // alpha and a null pointer both give one, and a quad with such a texture is drawn whole.
    EXPECT_TRUE(CCTextureCoverage::fromPixels(alphaOnly.data(), CCTextureFormat::RGB565, 16, 16).empty());
    EXPECT_TRUE(CCTextureCoverage::fromPixels(nullptr, CCTextureFormat::RGBA8888, 16, 16).empty());
}

// One texel with alpha, or with colour and no alpha, lights its own cell with the right bits and no
// other, in every format, wherever it sits in a row whose width is no multiple of a cell.
TEST(TextureCoverageTest, EachFormatFindsItsAlphaAndColourBitsInEveryPlace) {
    constexpr uint8_t alpha = CCTextureCoverage::kAnyAlpha, any = CCTextureCoverage::kAnyComponent;
    // 37 = 2 * 16 + 5 and 20 = 16 + 4, so the last column and row of cells are only partly filled;
    // rounding up gives the 3 x 2 grid asserted below.
    constexpr uint32_t wide = 37, high = 20;
    // Copying from a uint16_t keeps the machine's own byte order, the one in which packed texels
    // are read.
    auto bytesOf16 = [](uint16_t texel) {
        std::vector<uint8_t> bytes(2);
        std::memcpy(bytes.data(), &texel, 2);
        return bytes;
    };
    // The alpha texels set only the lowest alpha bit, so a threshold or a wrong mask would miss
    // them. In RGBA4444 alpha is the low four bits, so 0xFFF0 is full colour without alpha; in
    // RGB5A1 it is the lowest bit alone, hence 0xFFFE.
    struct Case {
        const char* name;
        CCTextureFormat format;
        std::vector<uint8_t> alphaTexel, colourTexel; // colourTexel empty: the format has no colour
        uint8_t emptyCell;
    } cases[] = {
        {"RGBA8888", CCTextureFormat::RGBA8888, {0, 0, 0, 1}, {1, 1, 1, 0}, 0},
        {"RGBA4444", CCTextureFormat::RGBA4444, bytesOf16(0x0001), bytesOf16(0xFFF0), 0},
        {"RGB5A1", CCTextureFormat::RGB5A1, bytesOf16(0x0001), bytesOf16(0xFFFE), 0},
        {"AI88", CCTextureFormat::AI88, {0, 1}, {1, 0}, 0},
        // The colour of alpha-only texels comes from the vertices: every cell has colour.
        {"A8", CCTextureFormat::A8, {1}, {}, any},
    };
    for (const Case& c : cases) {
        const std::size_t bytes = c.alphaTexel.size();
        for (bool withAlpha : {true, false}) {
            const std::vector<uint8_t>& texel = withAlpha ? c.alphaTexel : c.colourTexel;
            if (texel.empty()) continue;
            // Alpha is a component too, so a texel with alpha sets both bits, while colour alone
            // must leave the alpha bit clear.
            const uint8_t lit = withAlpha ? uint8_t(alpha | any) : any;
            // Rows 0 and 19 are the first and last, and 17 lies inside the second row of cells.
            // With all 37 columns each texel is tried in 111 places, including the short remainder
            // at the end of a row.
            for (uint32_t y : {0u, 17u, high - 1})
                for (uint32_t x = 0; x < wide; ++x) {
                    SCOPED_TRACE(std::string(c.name) + (withAlpha ? " alpha" : " colour") + " at " +
                                 std::to_string(x) + "," + std::to_string(y));
                    std::vector<uint8_t> pixels(std::size_t(wide) * high * bytes, 0);
                    std::memcpy(&pixels[(std::size_t(y) * wide + x) * bytes], texel.data(), bytes);
                    const CCTextureCoverage map =
                        CCTextureCoverage::fromPixels(pixels.data(), c.format, wide, high);
                    // A wrong grid size ends the test here, before any cell is asked for that may
                    // not exist.
                    ASSERT_EQ(map.columns(), 3u);
                    ASSERT_EQ(map.rows(), 2u);
                    for (uint32_t row = 0; row < map.rows(); ++row)
                        for (uint32_t column = 0; column < map.columns(); ++column) {
                            const bool mine = column == x / kCCCoverageCell && row == y / kCCCoverageCell;
                            ASSERT_EQ(map.cellBits(column, row), mine ? lit : c.emptyCell)
                                << "cell " << column << "," << row;
                        }
                }
        }
    }
}

using TextureCoverageDrawTest = TextureGLTest;

// Drawing with empty tiles left out gives the picture of the whole quad, whatever the transform,
// blending and scissor, and leaves the scissor state as it found it.
TEST_F(TextureCoverageDrawTest, SkippingEmptyTexelsKeepsThePicture) {
    const std::vector<uint8_t> pixels = sparsePixels();
    auto mapped = makeRef<CCTexture2D>();
    ASSERT_TRUE(mapped->initWithData(pixels.data(), CCTextureFormat::RGBA8888, kCoverageSide, kCoverageSide,
                                     CGSizeMake(kCoverageSide, kCoverageSide)));
    // Loading the data builds no map, as the check on the second texture shows. The same pixels
    // must be passed again, or the map would describe another picture than the one drawn.
    mapped->mapCoverage(pixels.data());
    auto unmapped = makeRef<CCTexture2D>();
    ASSERT_TRUE(unmapped->initWithData(pixels.data(), CCTextureFormat::RGBA8888, kCoverageSide, kCoverageSide,
                                       CGSizeMake(kCoverageSide, kCoverageSide)));
    ASSERT_TRUE(unmapped->coverage().empty());

    // The whole texture on a 230 x 230 quad; texture coordinates as a sheet's rotated frame can
    // have them too.
    auto makeQuad = [](bool rotatedFrame) {
        // Image row 0 is at the top, so t runs from 1 at the bottom corners to 0 at the top ones.
        // With 256 texels on 230 units, a 16-texel cell is 14.375 units wide and its edges fall
        // between pixels.
        ccV3F_C4B_T2F_Quad quad{};
        const ccColor4B white{255, 255, 255, 255};
        quad.bl = {{0, 0, 0}, white, {0, 1}};
        quad.br = {{230, 0, 0}, white, {1, 1}};
        quad.tl = {{0, 230, 0}, white, {0, 0}};
        quad.tr = {{230, 230, 0}, white, {1, 0}};
        // Here s runs up the quad and t across it, so code that took s to follow x would leave out
        // the wrong tiles.
        if (rotatedFrame) {
            quad.bl.texCoords = {0, 0};
            quad.br.texCoords = {0, 1};
            quad.tl.texCoords = {1, 0};
            quad.tr.texCoords = {1, 1};
        }
        return quad;
    };
    struct Case {
        const char* name;
        float x, y, degrees, scale;
        bool rotatedFrame;
        ccBlendFunc blend;
        bool scissor;
        bool expectSkipping;
        int sweep = 1; // steps of 0.37 pixel each way, so that tile edges cross every texel edge
    } cases[] = {
        {"straight, premultiplied blending",
         10,
         12,
         0,
         1,
         false,
         {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
         false,
         true},
        {"between pixels, enlarged",
         3.3f,
         7.6f,
         0,
         1.07f,
         false,
         {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
         false,
         true,
         90},
        {"turned", 128, 5, 30, 0.8f, false, {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, false, true},
        {"rotated frame, flipped", 240, 10, 0, -1, true, {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, false, true},
        {"inside a scissor box", 10, 12, 0, 1, false, {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, true, true},
        {"additive blending draws whole", 10, 12, 0, 1, false, {GL_SRC_ALPHA, GL_ONE}, false, false},
    };
    // The 90 steps shift the enlarged quad by 89 * 0.37 = 32.93 pixels in all, more than two of
    // its tiles of about 15.4 pixels.
    for (const Case& c : cases)
        for (int step = 0; step < c.sweep; ++step) {
            SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(step));
            const ccV3F_C4B_T2F_Quad quad = makeQuad(c.rotatedFrame);
            std::vector<uint8_t> pictures[2];
            for (int pass = 0; pass < 2; ++pass) {
                // glClear obeys the scissor box, so the test goes off first; otherwise pixels
                // outside the box would keep an earlier picture.
                glDisable(GL_SCISSOR_TEST);
                glClearColor(0.2f, 0.4f, 0.6f, 1);
                glClear(GL_COLOR_BUFFER_BIT);
                if (c.scissor) {
                    glEnable(GL_SCISSOR_TEST);
                    glScissor(20, 25, 150, 170);
                }
                glLoadIdentity();
                glTranslatef(c.x + 0.37f * float(step), c.y + 0.37f * float(step), 0);
                glRotatef(c.degrees, 0, 0, 1);
                // A negative scale mirrors x alone: the quad placed at x = 240 runs left to x = 10
                // and keeps its height.
                glScalef(c.scale, c.scale < 0 ? 1.0f : c.scale, 1);
                glBlendFunc(c.blend.src, c.blend.dst);
                // The arrays point into the quad itself, so it has to stay alive and in place
                // until the draw has read it.
                const auto* base = reinterpret_cast<const uint8_t*>(&quad);
                constexpr GLsizei stride = sizeof(ccV3F_C4B_T2F);
                glVertexPointer(3, GL_FLOAT, stride, base + offsetof(ccV3F_C4B_T2F, vertices));
                glColorPointer(4, GL_UNSIGNED_BYTE, stride, base + offsetof(ccV3F_C4B_T2F, colors));
                glTexCoordPointer(2, GL_FLOAT, stride, base + offsetof(ccV3F_C4B_T2F, texCoords));
                const CCTexture2D* texture = pass == 0 ? mapped.get() : unmapped.get();
                glBindTexture(GL_TEXTURE_2D, texture->name());
                const int draws = ccDrawQuadSkippingEmptyTexels(quad, texture, c.blend);
                // No draw at all or several draws both count as skipping; one draw stands for the
                // whole quad.
                if (pass == 0 && c.expectSkipping) {
                    EXPECT_NE(draws, 1) << "nothing was left out";
                } else {
                    EXPECT_EQ(draws, 1);
                }
                // Has to be read before the scissor test is switched off below, to see the state
                // the draw left.
                EXPECT_EQ(bool(glIsEnabled(GL_SCISSOR_TEST)), c.scissor);
                if (c.scissor) {
                    GLint box[4];
                    glGetIntegerv(GL_SCISSOR_BOX, box);
                    EXPECT_EQ((std::array<GLint, 4>{box[0], box[1], box[2], box[3]}),
                              (std::array<GLint, 4>{20, 25, 150, 170}));
                }
                pictures[pass].resize(std::size_t(kWidth) * kHeight * 4);
                glDisable(GL_SCISSOR_TEST);
                glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pictures[pass].data());
            }
            // There is no tolerance: a visible texel left out, or a blended pixel on a tile edge
            // drawn twice, must show here.
            EXPECT_TRUE(pictures[0] == pictures[1]) << "the pictures differ";
        }
    // These settings belong to the GL context and outlive the loop, so they are put back for
    // whatever draws next.
    glLoadIdentity();
    glBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
}

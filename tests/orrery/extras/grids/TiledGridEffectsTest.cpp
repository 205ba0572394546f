// The tile effects at chosen times, on a 320 x 480 headless window.
#include "orrery/DirectorTestFixture.h"

#include "orrery/extras/grids/CCActionTiledGrid.h"
#include "orrery/extras/grids/CCTiledGrid3D.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {
// Gives each test a bare node on which tile effects install their grid, and helpers that judge a
// tile by its corners. The node is released before the base fixture comes down.
class TiledGridEffectsTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        node = CCNode::node();
    }
    void TearDown() override {
        node = nullptr;
        DirectorTest::TearDown();
    }
    // Null until an effect with a tiled grid has been started on the node; the helpers below
    // depend on that.
    CCTiledGrid3D* grid() { return dynamic_cast<CCTiledGrid3D*>(node->grid()); }
    // A tile is switched off by collapsing its four corners onto the origin. The corners are read
    // as 12 floats in a row, so ccQuad3 must begin with bl and have no padding.
    bool isOff(ccGridSize pos) {
        ccQuad3 q = grid()->tile(pos);
        const float* f = &q.bl.x;
        return std::all_of(f, f + 12, [](float v) { return v == 0; });
    }
    // Compares exactly, so it holds only where an effect has left the tile alone or written back
    // the same numbers.
    bool isHome(ccGridSize pos) {
        ccQuad3 q = grid()->tile(pos), o = grid()->originalTile(pos);
        return std::equal(&q.bl.x, &q.bl.x + 12, &o.bl.x);
    }
    // Measured along the bottom edge, as the height is along the left edge; enough for tiles that
    // shrink without turning.
    float width(ccGridSize pos) { return grid()->tile(pos).br.x - grid()->tile(pos).bl.x; }
    float height(ccGridSize pos) { return grid()->tile(pos).tl.y - grid()->tile(pos).bl.y; }
    Ref<CCNode> node;
};
} // namespace

TEST_F(TiledGridEffectsTest, ShakyTilesMoveByMinusOneOrZeroAndRangeZeroHoldsStill) {
    Ref<CCShakyTiles3D> shaky = CCShakyTiles3D::actionWithRange(1, true, ccg(4, 4), 1);
    shaky->startWithTarget(node.get());
    shaky->update(0.5f);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            ccQuad3 q = grid()->tile(ccg(i, j)), o = grid()->originalTile(ccg(i, j));
            for (int k = 0; k < 12; ++k) {
                float d = (&q.bl.x)[k] - (&o.bl.x)[k];
                // Range 1 gives two whole numbers, -1 and 0. The tiles are 80 x 120, so the
                // differences carry no rounding.
                EXPECT_TRUE(d == -1 || d == 0) << d;
            }
        }
    }
    Ref<CCShatteredTiles3D> still = CCShatteredTiles3D::actionWithRange(0, true, ccg(2, 2), 1);
    still->startWithTarget(node.get());
    still->update(0.5f);
    EXPECT_TRUE(isHome(ccg(1, 1)));
}

TEST_F(TiledGridEffectsTest, ShatteredTilesBreakOnceAndStay) {
    // The pieces get their offsets in the first update. Later updates must not draw new ones, or
    // the tiles would tremble as in the shaky effect.
    Ref<CCShatteredTiles3D> shattered = CCShatteredTiles3D::actionWithRange(20, false, ccg(4, 4), 1);
    shattered->startWithTarget(node.get());
    shattered->update(0);
    ccQuad3 first = grid()->tile(ccg(2, 2));
    shattered->update(0.5f);
    ccQuad3 later = grid()->tile(ccg(2, 2));
    EXPECT_TRUE(std::equal(&first.bl.x, &first.bl.x + 12, &later.bl.x));
}

TEST_F(TiledGridEffectsTest, ShuffleIsARepeatablePermutation) {
    Ref<CCShuffleTiles> one = CCShuffleTiles::actionWithSeed(7, ccg(4, 3), 1);
    one->startWithTarget(node.get());
    // The order is settled when the action starts, so it can be read before the first update.
    std::vector<int> order = one->tilesOrder();
    Ref<CCShuffleTiles> two = CCShuffleTiles::actionWithSeed(7, ccg(4, 3), 1);
    two->startWithTarget(node.get());
    EXPECT_EQ(two->tilesOrder(), order);
    std::set<int> places(order.begin(), order.end());
    // Twelve different entries for twelve tiles: no two tiles share a goal.
    EXPECT_EQ(places.size(), 12u);

    two->update(0);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(isHome(ccg(i, j)));
    two->update(1);
    // Every tile lands on the place its order entry names (80 x 160 tiles).
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Tiles are numbered up a column first, three to a column. An entry of 7 means column
            // 7 / 3 = 2 and row 7 % 3 = 1, so the tile goes to (160, 160).
            int q = order[size_t(i * 3 + j)];
            EXPECT_EQ(grid()->tile(ccg(i, j)).bl.x, float(q / 3) * 80);
            EXPECT_EQ(grid()->tile(ccg(i, j)).bl.y, float(q % 3) * 160);
        }
    }
}

TEST_F(TiledGridEffectsTest, TurnOffTilesSwitchesOffItsShareInOrder) {
    Ref<CCTurnOffTiles> off = CCTurnOffTiles::actionWithSize(ccg(18, 12), 1);
    off->startWithTarget(node.get());
    auto countOff = [&] {
        int n = 0;
        for (int i = 0; i < 18; ++i)
            for (int j = 0; j < 12; ++j)
                n += isOff(ccg(i, j));
        return n;
    };
    off->update(0.5f);
    // Half the time switches off half of the 18 * 12 = 216 tiles.
    EXPECT_EQ(countOff(), 108);
    off->update(1);
    EXPECT_EQ(countOff(), 216);
    // No seed is given here, and two runs still agree on the order.
    Ref<CCTurnOffTiles> again = CCTurnOffTiles::actionWithSize(ccg(18, 12), 1);
    again->startWithTarget(node.get());
    EXPECT_EQ(again->tilesOrder(), off->tilesOrder());
}

TEST_F(TiledGridEffectsTest, FadeOutFronts) {
    // 18 x 12 on 320 x 480.
    const ccGridSize size = ccg(18, 12);
    const float stepX = 320.0f / 18, stepY = 40;
    Ref<CCFadeOutTRTiles> tr = CCFadeOutTRTiles::actionWithSize(size, 1);
    tr->startWithTarget(node.get());
    tr->update(0);
    EXPECT_TRUE(isHome(ccg(0, 0)));
    // The front starts at the bottom left corner: at time 0 the tile is whole, a moment later it
    // is gone.
    tr->update(0.01f);
    EXPECT_TRUE(isOff(ccg(0, 0)));
    tr->update(1);
    // Column plus row is 28, the sides add up to 30, and the sixth power gives about 0.661. The
    // last tile is therefore still there at the end, at two thirds of its size.
    float d = std::pow(28.0f / 30.0f, 6.0f);
    EXPECT_NEAR(width(ccg(17, 11)), stepX * d, 1e-3);
    EXPECT_NEAR(height(ccg(17, 11)), stepY * d, 1e-3);

    Ref<CCFadeOutBLTiles> bl = CCFadeOutBLTiles::actionWithSize(size, 1);
    bl->startWithTarget(node.get());
    bl->update(1);
    // The opposite direction ends at the bottom left corner, where one tile stays whole while its
    // neighbour is off.
    EXPECT_TRUE(isHome(ccg(0, 0)));
    EXPECT_TRUE(isOff(ccg(17, 11)));
    EXPECT_TRUE(isOff(ccg(1, 0)));

    Ref<CCFadeOutUpTiles> up = CCFadeOutUpTiles::actionWithSize(size, 1);
    up->startWithTarget(node.get());
    up->update(0.5f);
    EXPECT_TRUE(isOff(ccg(5, 0)));
    // Row 5 at t = 0.5: (5 / 6)^6 of its height, whole width.
    EXPECT_NEAR(height(ccg(3, 5)), stepY * std::pow(5.0f / 6.0f, 6.0f), 1e-3);
    // The upward fade squeezes tiles in height only.
    EXPECT_NEAR(width(ccg(3, 5)), stepX, 1e-3);

    Ref<CCFadeOutDownTiles> down = CCFadeOutDownTiles::actionWithSize(size, 1);
    down->startWithTarget(node.get());
    down->update(1);
    // Going down, the bottom row is the one left whole at the end.
    EXPECT_TRUE(isHome(ccg(4, 0)));
    EXPECT_TRUE(isOff(ccg(4, 1)));
}

TEST_F(TiledGridEffectsTest, WavesAndJumpsAtTimeZero) {
    Ref<CCWavesTiles3D> waves = CCWavesTiles3D::actionWithWaves(1, 10, ccg(8, 4), 1);
    waves->startWithTarget(node.get());
    waves->update(0);
    EXPECT_EQ(grid()->tile(ccg(0, 0)).tr.z, 0);
    // The tile moves as one piece, by the phase of its bottom left corner: x = 40 gives 0.4,
    // although its right corners lie at x = 80.
    EXPECT_NEAR(grid()->tile(ccg(1, 0)).tr.z, std::sin(0.4f) * 10, 1e-5);

    Ref<CCJumpTiles3D> jumps = CCJumpTiles3D::actionWithJumps(1, 10, ccg(4, 4), 1);
    jumps->startWithTarget(node.get());
    jumps->update(0);
    EXPECT_EQ(grid()->tile(ccg(0, 0)).bl.z, 0);
    // The sine of pi as a float is not exactly 0, so the expected value repeats the calculation
    // and can be held to 1e-9.
    EXPECT_NEAR(grid()->tile(ccg(1, 0)).bl.z, std::sin(3.1415927f) * 10, 1e-9);
    jumps->update(0.25f);
    // A quarter of one jump is the phase pi / 2, the peak. Neighbouring tiles run half a turn
    // apart, so one is at 10 while the other is at -10.
    EXPECT_NEAR(grid()->tile(ccg(0, 0)).bl.z, 10, 1e-4);
    EXPECT_NEAR(grid()->tile(ccg(1, 0)).bl.z, -10, 1e-4);
}

TEST_F(TiledGridEffectsTest, SplitsMoveAlternateRowsAndColumns) {
    Ref<CCSplitRows> rows = CCSplitRows::actionWithRows(3, 1);
    rows->startWithTarget(node.get());
    rows->update(0.5f);
    // Each row is a single tile as wide as the window. Half the time moves it half of 320, even
    // rows to the left and odd rows to the right.
    EXPECT_EQ(grid()->tile(ccg(0, 0)).bl.x, -160);
    EXPECT_EQ(grid()->tile(ccg(0, 1)).bl.x, 160);
    EXPECT_EQ(grid()->tile(ccg(0, 2)).bl.x, -160);

    Ref<CCSplitCols> cols = CCSplitCols::actionWithCols(3, 1);
    cols->startWithTarget(node.get());
    cols->update(1);
    // Columns travel the full height of 480, even ones down and odd ones up, and so end outside
    // the window.
    EXPECT_EQ(grid()->tile(ccg(0, 0)).bl.y, -480);
    EXPECT_EQ(grid()->tile(ccg(1, 0)).bl.y, 480);
}

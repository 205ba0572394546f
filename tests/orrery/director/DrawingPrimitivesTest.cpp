// The outlines render for real and leave the node drawing state as they found it.
#include "orrery/DirectorTestFixture.h"

#include "orrery/director/CCDrawingPrimitives.h"

namespace {
// Puts colour, line width and point size back to known values before each callback, so what one
// frame's drawing sets cannot colour the next. White matters to lit(), which looks for a high red
// value.
class PrimitivesScene : public CCScene {
  public:
    std::function<void()> drawing;
    void draw() override {
        glColor4f(1, 1, 1, 1);
        glLineWidth(1);
        glPointSize(1);
        if (drawing) drawing();
    }
};
} // namespace

class DrawingPrimitivesTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        // The tests read pixels back at the coordinates they draw at, so one unit has to be one
        // pixel.
        director->setProjection(kCCDirectorProjection2D);
        scene = makeRef<PrimitivesScene>();
        director->runWithScene(scene);
    }
    // Judges by red alone: white reads 255 and passes, while a background with red at 128 or below
    // counts as unlit.
    bool lit(int x, int y) {
        uint8_t p[4];
        Screenshot::readPixel(x, y, p);
        return p[0] > 128;
    }
    Ref<PrimitivesScene> scene;
};

TEST_F(DrawingPrimitivesTest, PointAndLineLightTheirPixels) {
    scene->drawing = [] {
        // The halves aim at pixel centres: 10.5 is the middle of pixel 10, not the border between
        // 9 and 10.
        ccDrawPointAt({10.5f, 10.5f});
        ccDrawLineBetween({20.5f, 30.5f}, {120.5f, 30.5f});
    };
    director->drawScene();
    EXPECT_TRUE(lit(10, 10));
    EXPECT_FALSE(lit(12, 10));
    EXPECT_TRUE(lit(70, 30));
    EXPECT_FALSE(lit(70, 33));
    EXPECT_FALSE(lit(130, 30));
}

TEST_F(DrawingPrimitivesTest, ClosedOutlineDrawsTheClosingSegmentOpenDoesNot) {
    // A triangle whose closing edge runs from (200, 200) back to (100, 100).
    static const CGPoint triangle[] = {{100.5f, 100.5f}, {200.5f, 100.5f}, {200.5f, 200.5f}};
    for (bool closed : {true, false}) {
        scene->drawing = [closed] { ccDrawPolygonOutline(triangle, 3, closed); };
        director->drawScene();
        EXPECT_TRUE(lit(150, 100)) << closed;
        EXPECT_TRUE(lit(200, 150)) << closed;
        // The closing edge passes through (150.5, 150.5), the centre of this pixel.
        EXPECT_EQ(lit(150, 150), closed) << "the diagonal back to the first point";
    }
    scene->drawing = [] { ccDrawPolygonOutline(nullptr, 3, true); };
    director->drawScene(); // nothing to draw, no crash
    // The frames before lit this pixel, so finding it dark shows that the null outline drew
    // nothing.
    EXPECT_FALSE(lit(150, 100));
}

TEST_F(DrawingPrimitivesTest, LeaveTheNodeStateOn) {
    bool stateAfter = false;
    scene->drawing = [&] {
        ccDrawLineBetween({0, 0}, {5, 5});
        // Sampled inside draw(), straight after the primitive, before later drawing can change the
        // state.
        stateAfter = glIsEnabled(GL_TEXTURE_2D) && glIsEnabled(GL_COLOR_ARRAY) &&
                     glIsEnabled(GL_TEXTURE_COORD_ARRAY) && glIsEnabled(GL_VERTEX_ARRAY);
    };
    director->drawScene();
    EXPECT_TRUE(stateAfter);
}

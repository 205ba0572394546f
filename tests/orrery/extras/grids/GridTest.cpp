// The node camera and its orbit, the two grids, the grid action framework and the vertex effects,
// on a 320 x 480 headless window (grid textures 512 x 512).
#include "orrery/DirectorTestFixture.h"

#include "orrery/actions/CCActionInstant.h"
#include "orrery/extras/grids/CCActionCamera.h"
#include "orrery/extras/grids/CCActionGrid.h"
#include "orrery/extras/grids/CCActionGrid3D.h"
#include "orrery/extras/grids/CCGrid3D.h"
#include "orrery/extras/grids/CCTiledGrid3D.h"
#include "orrery/nodes/CCCamera.h"
#include "orrery/support/CCException.h"
#include "orrery/textures/CCTexture2D.h"

#include <cmath>
#include <functional>

namespace {
// The gap between 1 and the next float, 2^-23. A camera at rest has its eye this far up the z
// axis, and an orbit of radius 1 keeps it at this distance, so the camera tests compare against
// it.
constexpr float kEpsilon = 1.1920929e-07f;

// Gives each test a bare node for cameras and grids. The node is made after the base fixture is up
// and let go before it comes down, so what it holds does not outlive the base's set-up.
class GridTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        node = CCNode::node();
    }
    void TearDown() override {
        node = nullptr;
        DirectorTest::TearDown();
    }
    // Null when the node has no grid or one of another type. The tests use the answer unchecked,
    // so an effect on a plain grid must have been started on the node first.
    CCGrid3D* grid3D() { return dynamic_cast<CCGrid3D*>(node->grid()); }
    Ref<CCNode> node;
};

// The exception's name and reason of what `body` throws.
void expectThrows(const std::function<void()>& body, const std::string& name, const std::string& reason) {
    // Only a CCException is caught. Another type passes through and fails the test by itself, and
    // a body that returns normally is recorded as a failure.
    try {
        body();
        ADD_FAILURE() << "nothing thrown, expected " << name;
    } catch (const CCException& e) {
        EXPECT_EQ(e.name(), name);
        EXPECT_EQ(e.reason(), reason);
    }
}

// The tolerance is absolute and applies to each coordinate alone. The default of 1e-3 suits
// positions in points; eyes at kEpsilon need a far smaller one.
void expectVertex(ccVertex3F v, float x, float y, float z, float tolerance = 1e-3f) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

// OpenGL hands the matrix over column by column, so m[12] to m[14] hold the translation.
void currentModelview(GLfloat m[16]) {
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
}
} // namespace

// --- Camera

TEST_F(GridTest, NewCameraRestsAtTheDefaultViewAndLocatesNothing) {
    CCCamera* camera = node->camera();
    float x, y, z;
    camera->eye(&x, &y, &z);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // The eye is not quite at the centre, because a look-at whose eye and centre coincide has no
    // direction to look in.
    EXPECT_EQ(z, kEpsilon);
    camera->up(&x, &y, &z);
    EXPECT_EQ(y, 1);
    EXPECT_FALSE(camera->dirty());
    // Start from the identity, so that a matrix multiplied in by locate() would show. An unmoved
    // camera must leave it alone.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    camera->locate();
    GLfloat m[16];
    currentModelview(m);
    // Entries 0, 5, 10 and 15 are the diagonal, which is what i % 5 == 0 picks.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
    // Setting the same values still marks it moved; restore clears it.
    camera->setCenter(0, 0, 0);
    EXPECT_TRUE(camera->dirty());
    camera->restore();
    EXPECT_FALSE(camera->dirty());
}

TEST_F(GridTest, MovedCameraMultipliesTheLookAt) {
    CCCamera* camera = node->camera();
    // Only the eye is set; centre and up keep their defaults, the origin and +y.
    camera->setEye(10, 0, 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    camera->locate();
    GLfloat m[16];
    currentModelview(m);
    // Looking down -x from (10, 0, 0): the world's x becomes the view's depth.
    EXPECT_NEAR(m[2], 1, 1e-6);
    // Together m[2] and m[14] give view z = x - 10, so the world's origin lies at -10, ten units
    // in front of the eye.
    EXPECT_NEAR(m[14], -10, 1e-5);
}

TEST_F(GridTest, OrbitMovesTheEyeOverTheSphere) {
    // Radius 1 that does not grow, and a zenith that runs from 0 through 90 degrees. The azimuth
    // stays at 0.
    Ref<CCOrbitCamera> orbit = CCOrbitCamera::actionWithDuration(1, 1, 0, 0, 90, 0, 0);
    orbit->startWithTarget(node.get());
    float radius, zenith, azimuth;
    orbit->sphericalRadius(&radius, &zenith, &azimuth);
    EXPECT_FLOAT_EQ(radius, 1);
    EXPECT_FLOAT_EQ(zenith, 0);
    EXPECT_FLOAT_EQ(azimuth, 0);
    orbit->update(0);
    float x, y, z;
    node->camera()->eye(&x, &y, &z);
    // The tolerance has to be far below kEpsilon itself (about 1.2e-7), or an eye at the origin
    // would pass too.
    expectVertex({x, y, z}, 0, 0, kEpsilon, 1e-12f);
    orbit->update(1);
    node->camera()->eye(&x, &y, &z);
    // A quarter turn of the zenith carries the eye from the z axis to the x axis at the same
    // distance, kEpsilon.
    EXPECT_NEAR(x, kEpsilon, 1e-12);
    EXPECT_NEAR(z, 0, 1e-12);
    EXPECT_TRUE(node->camera()->dirty());

    // Moving the eye by hand shows that sphericalRadius() measures the camera's present eye, not
    // the orbit's progress: a point on the negative x side reads as half a turn, pi.
    node->camera()->setEye(-1, 0, 0);
    orbit->sphericalRadius(&radius, &zenith, &azimuth);
    EXPECT_FLOAT_EQ(azimuth, 3.1415927f);

    // The camera still stands at (-1, 0, 0) when the copy starts, yet the copy ends at kEpsilon.
    // It works from the radius and angles carried over from the original, not from the eye it
    // finds.
    Ref<CCOrbitCamera> copy = orbit->copyAs<CCOrbitCamera>();
    copy->startWithTarget(node.get());
    copy->update(1);
    node->camera()->eye(&x, &y, &z);
    EXPECT_NEAR(x, kEpsilon, 1e-12);
}

// --- Grids

TEST_F(GridTest, WindowGridTakesAPowerOfTwoCapture) {
    Ref<CCGrid3D> grid = CCGrid3D::gridWithSize(ccg(10, 8));
    ASSERT_TRUE(grid);
    // Both sides are rounded up to a power of two that holds the window: 320 and 480 each become
    // 512. The content size keeps the real 320 x 480.
    EXPECT_EQ(grid->texture()->pixelsWide(), 512u);
    EXPECT_EQ(grid->texture()->pixelsHigh(), 512u);
    EXPECT_EQ(grid->texture()->contentSizeInPixels(), (CGSize{320, 480}));
    // One cell measures 320 / 10 by 480 / 8.
    EXPECT_EQ(grid->step(), (CGPoint{32, 60}));
    // The headless view is RGB565, and so is the capture.
    EXPECT_EQ(grid->texture()->pixelFormat(), CCTextureFormat::RGB565);
    // A new grid is idle; starting a grid action on a node is what switches it on.
    EXPECT_FALSE(grid->active());
    EXPECT_EQ(grid->description().find("<CCGrid3D = "), 0u);
    EXPECT_NE(grid->description().find("| Dimensions = 10x8>"), std::string::npos);
}

TEST_F(GridTest, OneCellMeshLayout) {
    Ref<CCGrid3D> grid = CCGrid3D::gridWithSize(ccg(1, 1));
    ASSERT_TRUE(grid);
    // Vertices run up a column before moving to the next one: index = x * (rows + 1) + y. Hence
    // v[1] is the top left corner and v[2] the bottom right.
    const auto& v = grid->vertices();
    ASSERT_EQ(v.size(), 4u);
    expectVertex(v[0], 0, 0, 0);
    expectVertex(v[1], 0, 480, 0);
    expectVertex(v[2], 320, 0, 0);
    expectVertex(v[3], 320, 480, 0);
    // Two triangles share the diagonal from bottom right to top left, and both turn the same way
    // round.
    EXPECT_EQ(grid->indices(), (std::vector<GLushort>{0, 2, 1, 2, 3, 1}));
    const auto& tex = grid->texCoordinates();
    // Coordinates cover only the part of the 512 texture that the window fills: 320 / 512 = 0.625
    // and 480 / 512 = 0.9375.
    EXPECT_EQ(tex[0], (ccTex2F{0, 0}));
    EXPECT_EQ(tex[1], (ccTex2F{0, 0.9375f}));
    EXPECT_EQ(tex[2], (ccTex2F{0.625f, 0}));
    EXPECT_EQ(tex[3], (ccTex2F{0.625f, 0.9375f}));

    // Setting a vertex changes the working mesh only. The original stays as the start from which
    // effects calculate.
    grid->setVertex(ccg(1, 1), {1, 2, 3});
    expectVertex(grid->vertex(ccg(1, 1)), 1, 2, 3);
    expectVertex(grid->originalVertex(ccg(1, 1)), 320, 480, 0);
    // Flipping rebuilds flat, with v mirrored.
    grid->setIsTextureFlipped(true);
    expectVertex(grid->vertex(ccg(1, 1)), 320, 480, 0);
    // The mirror runs within the filled part, so 0 becomes 0.9375 and not 1, which would reach
    // into the unused strip of the texture.
    EXPECT_EQ(grid->texCoordinates()[0], (ccTex2F{0, 0.9375f}));
    EXPECT_EQ(grid->texCoordinates()[1], (ccTex2F{0, 0}));
}

TEST_F(GridTest, TiledMeshIndicesAndReuse) {
    Ref<CCTiledGrid3D> grid = CCTiledGrid3D::gridWithSize(ccg(2, 2));
    ASSERT_TRUE(grid);
    // Tiles share no corners: each has four vertices and six indices of its own. Tile 2 therefore
    // starts at index 2 * 6 = 12 and names vertices 2 * 4 = 8 to 11.
    std::vector<GLushort> tile2(grid->indices().begin() + 12, grid->indices().begin() + 18);
    EXPECT_EQ(tile2, (std::vector<GLushort>{8, 9, 10, 9, 10, 11}));
    ccQuad3 q = grid->tile(ccg(1, 0));
    expectVertex(q.bl, 160, 0, 0);
    expectVertex(q.tr, 320, 240, 0);

    ccQuad3 moved = q;
    moved.bl.z = 7;
    grid->setTile(ccg(1, 0), moved);
    grid->reuse();
    EXPECT_EQ(grid->originalTile(ccg(1, 0)).bl.z, 0) << "reuse count 0 copies nothing";
    // With a count above 0, reuse() copies the moved tiles over the originals and takes one off
    // the count, here from 2 to 1.
    grid->setReuseGrid(2);
    grid->reuse();
    EXPECT_EQ(grid->originalTile(ccg(1, 0)).bl.z, 7);
    EXPECT_EQ(grid->reuseGrid(), 1);
}

TEST_F(GridTest, RefusedSizesMakeNoGrid) {
    struct Case {
        ccGridSize size;
        bool tiled;
    };
    // The sizes sit on both sides of the limits. Plain 255 x 255 needs 256 * 256 = 65536 vertices
    // and just fits, while 256 x 256 needs 66049. Tiled 128 x 128 is 16384 tiles and just fits,
    // while 129 x 128 is 16512.
    const Case cases[] = {{ccg(0, 4), false},     {ccg(4, -1), true},    {ccg(256, 256), false},
                          {ccg(255, 255), false}, {ccg(129, 128), true}, {ccg(128, 128), true}};
    for (const Case& c : cases) {
        // A refused size is answered with a null reference, not an exception, so testing the
        // reference is enough.
        bool made =
            c.tiled ? bool(CCTiledGrid3D::gridWithSize(c.size)) : bool(CCGrid3D::gridWithSize(c.size));
        // Indices are 16 bits wide, so a mesh can address 65536 vertices. A plain grid has (x + 1)
        // * (y + 1) of them; a tiled grid uses four per tile, which leaves 65536 / 4 = 16384
        // tiles. The sides are checked first, as a negative side would slip under the limit.
        bool fits = c.size.x >= 1 && c.size.y >= 1 &&
                    (c.tiled ? c.size.x * c.size.y <= 16384 : (c.size.x + 1) * (c.size.y + 1) <= 65536);
        EXPECT_EQ(made, fits) << c.size.x << "x" << c.size.y << (c.tiled ? " tiled" : "");
    }
}

TEST_F(GridTest, PlainGridBaseIsAbstract) {
    Ref<CCGridBase> base = makeRef<CCGridBase>();
    expectThrows([&] { base->blit(); }, "GridBase", "Abstract class needs implementation");
    expectThrows([&] { base->reuse(); }, "GridBase", "Abstract class needs implementation");
    // The action's own grid() raises under the same name, "GridBase", as the grid class does.
    Ref<CCGridAction> action = makeRef<CCGridAction>(ccg(1, 1), 1.0f);
    expectThrows([&] { action->grid(); }, "GridBase", "Abstract class needs implementation");
}

TEST_F(GridTest, GrabOnAnIncompleteFramebufferRestoresTheBinding) {
    // This texture was given no size or pixels, so a framebuffer cannot be completed with it.
    Ref<CCTexture2D> texture = makeRef<CCTexture2D>();
    // The two start values differ, so the comparison at the end fails if the queries write
    // nothing.
    GLint before = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &before);
    // The error leaves the call while the capture framebuffer is in use. Without restoring the
    // earlier binding on this path, later drawing would go to the wrong target.
    expectThrows([&] { CCGrid3D::gridWithSize(ccg(2, 2), texture.get(), false); }, "Frame Grabber",
                 "Could not attach texture to framebuffer");
    GLint after = -2;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &after);
    EXPECT_EQ(after, before);
}

// --- Grid action framework

TEST_F(GridTest, GridActionsInstallReuseAndStopGrids) {
    Ref<CCWaves3D> first = CCWaves3D::actionWithWaves(1, 10, ccg(10, 10), 1);
    first->startWithTarget(node.get());
    // Holding a reference keeps the first grid alive after the node drops it. Its active flag can
    // then still be read, and its address cannot be given to the new grid.
    Ref<CCGridBase> installed(node->grid());
    ASSERT_TRUE(installed);
    EXPECT_TRUE(installed->active());

    // Without a pending reuse a second action replaces the grid.
    Ref<CCWaves3D> second = CCWaves3D::actionWithWaves(1, 10, ccg(10, 10), 1);
    second->startWithTarget(node.get());
    EXPECT_NE(node->grid(), installed.get());
    EXPECT_FALSE(installed->active());

    // With one, the grid stays and the deformation becomes the new start.
    second->update(0.25f);
    // A copy of the bent vertex, taken before the next action starts, to compare with the original
    // mesh afterwards.
    ccVertex3F bent = grid3D()->vertex(ccg(3, 3));
    Ref<CCGridBase> kept(node->grid());
    CCReuseGrid::actionWithTimes(1)->startWithTarget(node.get());
    Ref<CCWaves3D> third = CCWaves3D::actionWithWaves(1, 10, ccg(10, 10), 1);
    third->startWithTarget(node.get());
    EXPECT_EQ(node->grid(), kept.get());
    // Starting the third action used up the one pending reuse, so a fourth would get a new grid
    // again.
    EXPECT_EQ(kept->reuseGrid(), 0);
    expectVertex(grid3D()->originalVertex(ccg(3, 3)), bent.x, bent.y, bent.z);

    // Ask for a reuse once more, then start an effect with 15 columns. The kept mesh has 10, so it
    // cannot serve and the start is refused.
    CCReuseGrid::actionWithTimes(1)->startWithTarget(node.get());
    expectThrows([&] { CCWaves3D::actionWithWaves(1, 10, ccg(15, 10), 1)->startWithTarget(node.get()); },
                 "GridBase", "Cannot reuse grid");

    CCStopGrid::action()->startWithTarget(node.get());
    EXPECT_FALSE(node->grid()->active());
    EXPECT_EQ(node->grid(), kept.get()) << "the grid stays attached";
}

TEST_F(GridTest, AmplitudeWrappersDriveTheRate) {
    Ref<CCWaves3D> waves = CCWaves3D::actionWithWaves(1, 10, ccg(4, 4), 1);
    Ref<CCAccelDeccelAmplitude> wrapper = CCAccelDeccelAmplitude::actionWithAction(waves.get(), 1);
    // The rate is an exponent. The wrapper rises to the middle and falls again, then raises that
    // to the rate: at 0.25 it is 0.5 squared = 0.25, at 0.5 it is 1, and at 0.75 it is 0.5 squared
    // again.
    wrapper->setRate(2);
    wrapper->startWithTarget(node.get());
    const float times[] = {0, 0.25f, 0.5f, 0.75f, 1};
    const float rates[] = {0, 0.25f, 1, 0.25f, 0};
    for (int k = 0; k < 5; ++k) {
        wrapper->update(times[k]);
        EXPECT_FLOAT_EQ(waves->amplitudeRate(), rates[k]) << times[k];
    }
    Ref<CCDeccelAmplitude> deccel = CCDeccelAmplitude::actionWithAction(waves.get(), 1);
    deccel->startWithTarget(node.get());
    deccel->update(0.3f);
    // Without a rate set the exponent is 1, so the result is plainly 1 - 0.3.
    EXPECT_FLOAT_EQ(waves->amplitudeRate(), 0.7f);

    // A copy carries the wrapped action and the rate; a reverse runs without raising.
    Ref<CCAccelDeccelAmplitude> copy = wrapper->copyAs<CCAccelDeccelAmplitude>();
    EXPECT_EQ(copy->rate(), 2);
    ASSERT_TRUE(copy->innerAction());
    copy->startWithTarget(node.get());
    copy->update(0.25f);
    // The wrapped waves were last left at 0.7, so 0.25 must come from the copy's own update.
    EXPECT_FLOAT_EQ(static_cast<CCWaves3D*>(copy->innerAction())->amplitudeRate(), 0.25f);
    Ref<CCFiniteTimeAction> reversed = wrapper->reverse();
    reversed->startWithTarget(node.get());
    EXPECT_NO_THROW(reversed->update(0.5f));
    // The peak in the middle is 1 whatever the exponent. Reading it from the first waves shows
    // that the reverse still drives them.
    EXPECT_FLOAT_EQ(waves->amplitudeRate(), 1.0f);

    // A flip has no amplitude to drive. The wrapper can be built and started around it, and the
    // refusal comes with the first update.
    Ref<CCAccelAmplitude> flip =
        CCAccelAmplitude::actionWithAction(CCFlipX3D::actionWithDuration(1).get(), 1);
    flip->startWithTarget(node.get());
    expectThrows([&] { flip->update(0.5f); }, "IntervalAction (Amplitude)",
                 "Abstract class needs implementation");
}

// --- Vertex effects

TEST_F(GridTest, WavesAndRippleAtChosenTimes) {
    // A 16 x 16 grid on 320 x 480: vertex (5, 0) lies at (100, 0).
    Ref<CCWaves3D> waves = CCWaves3D::actionWithWaves(2, 10, ccg(16, 16), 1);
    waves->startWithTarget(node.get());
    waves->update(0);
    // At time 0 only the position counts: x * 0.01 = 1, and 10 * sin(1) = 8.4147.
    expectVertex(grid3D()->vertex(ccg(5, 0)), 100, 0, 8.4147f);
    waves->update(0.25f);
    // phase = 0.25 * pi * 2 * 2 = pi
    expectVertex(grid3D()->vertex(ccg(5, 0)), 100, 0, 10 * std::sin(3.1415927f + 1.0f));

    Ref<CCRipple3D> ripple = CCRipple3D::actionWithPosition({100, 30}, 100, 1, 20, ccg(16, 16), 1);
    ripple->startWithTarget(node.get());
    ripple->update(0);
    // (100, 0) is 30 from the centre: rate 0.7, sin(7) * 20 * 0.49.
    expectVertex(grid3D()->vertex(ccg(5, 0)), 100, 0, std::sin(7.0f) * 20 * 0.49f);
    // The far corner is about 501 from the centre, well outside the radius of 100, and stays flat.
    expectVertex(grid3D()->vertex(ccg(16, 16)), 320, 480, 0);

    Ref<CCWaves3D> copy = waves->copyAs<CCWaves3D>();
    waves->setAmplitudeRate(0.5f);
    // The rate belongs to a running effect, not to its settings: the source has 0.5, a fresh copy
    // starts at 1.
    EXPECT_EQ(waves->copyAs<CCWaves3D>()->amplitudeRate(), 1.0f);
}

TEST_F(GridTest, FlipsTurnThePictureOver) {
    Ref<CCFlipX3D> flip = CCFlipX3D::actionWithDuration(1);
    flip->startWithTarget(node.get());
    flip->update(0);
    expectVertex(grid3D()->vertex(ccg(0, 0)), 0, 0, 0);
    expectVertex(grid3D()->vertex(ccg(1, 1)), 320, 480, 0);
    flip->update(0.5f);
    EXPECT_EQ(grid3D()->vertex(ccg(0, 1)).z, 80) << "floor(320 * 0.25)";
    flip->update(1);
    // At the end the left and right edges have changed places. A depth of 1 remains on either
    // side, so the result is not quite flat.
    expectVertex(grid3D()->vertex(ccg(0, 0)), 320, 0, 1, 1e-3f);
    expectVertex(grid3D()->vertex(ccg(1, 0)), 0, 0, -1, 1e-3f);

    Ref<CCFlipY3D> flipY = CCFlipY3D::actionWithDuration(1);
    EXPECT_EQ(flipY->gridSize(), ccg(1, 1));
    flipY->startWithTarget(node.get());
    flipY->update(1);
    expectVertex(grid3D()->vertex(ccg(0, 0)), 0, 480, 1, 1e-3f);
    // The flip handles only the four corners of a single cell. Its constructor refuses other
    // sizes, and the Y flip reports this under the name "FlipX3D" as well.
    expectThrows([] { makeRef<CCFlipY3D>(ccg(2, 1), 1.0f); }, "FlipX3D", "Grid size must be (1,1)");
}

TEST_F(GridTest, LensBulgesOnceUntilItsCentreMoves) {
    Ref<CCLens3D> lens = CCLens3D::actionWithPosition({100, 60}, 50, ccg(16, 8), 1);
    lens->startWithTarget(node.get());
    lens->update(0);
    // (100, 60) is the centre (r = 0): unchanged; (120, 60) at r = 20: p = 0.6.
    expectVertex(grid3D()->vertex(ccg(5, 1)), 100, 60, 0);
    // p is the share of the radius left, (50 - 20) / 50. The height is p^0.7 * 50 * 0.7, about
    // 24.5, where 0.7 is the default lens effect.
    expectVertex(grid3D()->vertex(ccg(6, 1)), 120, 60, std::pow(0.6f, 0.7f) * 50 * 0.7f);
    // This vertex is 100 from the centre, outside the radius of 50.
    expectVertex(grid3D()->vertex(ccg(10, 1)), 200, 60, 0);
    // A marker: had the next update calculated the lens again, the vertex would be back at (120,
    // 60) with its height.
    grid3D()->setVertex(ccg(6, 1), {0, 0, 0});
    lens->update(0.5f);
    expectVertex(grid3D()->vertex(ccg(6, 1)), 0, 0, 0);
    lens->setPosition({100, 60});
    lens->update(0.5f);
    expectVertex(grid3D()->vertex(ccg(6, 1)), 0, 0, 0); // the same centre is no move
    lens->setPosition({120, 60});
    lens->update(0.5f);
    // The vertex is now the centre itself, so it is written back flat. The marker is gone because
    // the lens is worked out from the original mesh, not from the current one.
    expectVertex(grid3D()->vertex(ccg(6, 1)), 120, 60, 0);
    EXPECT_EQ(lens->copyAs<CCLens3D>()->lensEffect(), 0.7f);
}

TEST_F(GridTest, ShakyStaysInItsRangeAndRangeZeroHoldsStill) {
    Ref<CCShaky3D> shaky = CCShaky3D::actionWithRange(5, true, ccg(8, 8), 1);
    shaky->startWithTarget(node.get());
    for (int round = 0; round < 5; ++round) {
        shaky->update(0.1f);
        for (int i = 0; i <= 8; ++i) {
            for (int j = 0; j <= 8; ++j) {
                // Offsets are taken from the original mesh in each round. If they were added to
                // the last positions, five rounds could drift out of the range.
                ccVertex3F v = grid3D()->vertex(ccg(i, j)), o = grid3D()->originalVertex(ccg(i, j));
                for (float d : {v.x - o.x, v.y - o.y, v.z - o.z}) {
                    EXPECT_GE(d, -5);
                    // Range 5 gives the ten whole numbers from -5 to 4; the upper end is left out.
                    // The cells are 40 x 60, so the differences are exact.
                    EXPECT_LE(d, 4);
                    EXPECT_EQ(d, std::floor(d));
                }
            }
        }
    }
    // Range 0 leaves no numbers to draw from, and the update must still run and move nothing.
    Ref<CCShaky3D> still = CCShaky3D::actionWithRange(0, true, ccg(2, 2), 1);
    still->startWithTarget(node.get());
    still->update(0.5f);
    expectVertex(grid3D()->vertex(ccg(1, 1)), 160, 240, 0);
}

TEST_F(GridTest, LiquidWavesAndTwirl) {
    // Liquid moves inner vertices only. With a single column, both vertex columns lie on the
    // border, so the whole mesh stays put.
    Ref<CCLiquid> thin = CCLiquid::actionWithWaves(1, 10, ccg(1, 4), 1);
    thin->startWithTarget(node.get());
    thin->update(0.3f);
    for (const ccVertex3F& v : grid3D()->vertices())
        EXPECT_EQ(v.z, 0);
    expectVertex(grid3D()->vertex(ccg(1, 2)), 320, 240, 0);

    Ref<CCLiquid> liquid = CCLiquid::actionWithWaves(1, 10, ccg(4, 4), 1);
    liquid->startWithTarget(node.get());
    liquid->update(0);
    expectVertex(grid3D()->vertex(ccg(0, 2)), 0, 240, 0);
    // Each axis is shifted by its own position: vertex (1, 2) lies at (80, 240), giving the sines
    // of 0.8 and 2.4.
    expectVertex(grid3D()->vertex(ccg(1, 2)), 80 + 10 * std::sin(0.8f), 240 + 10 * std::sin(2.4f), 0);

    Ref<CCWaves> waves = CCWaves::actionWithWaves(1, 10, true, true, ccg(4, 4), 1);
    waves->startWithTarget(node.get());
    waves->update(0);
    // The order matters here. x is shifted first, by the sine of y * 0.01, to about 86.75; y then
    // uses this new x and not the original 80.
    float x = 80 + 10 * std::sin(2.4f);
    expectVertex(grid3D()->vertex(ccg(1, 2)), x, 240 + 10 * std::sin(x * 0.01f), 0);

    Ref<CCTwirl> twirl = CCTwirl::actionWithPosition({160, 240}, 1, 1, ccg(4, 4), 1);
    twirl->startWithTarget(node.get());
    twirl->update(0);
    expectVertex(grid3D()->vertex(ccg(0, 0)), 0, 0, 0);
    twirl->update(0.5f);
    // phase pi: a = r * cos(3pi/2) * 0.1 ~ 0 again; at 0.25 a = -r * 0.1.
    twirl->update(0.25f);
    // r is counted in cells, not points: from (0, 0) to the centre vertex (2, 2) is sqrt(8). The
    // cosine of pi is -1, so a is about -0.283, and the offset (-160, -240) is turned by that
    // angle.
    float r = std::sqrt(8.0f), a = r * std::cos(3.1415927f / 2 + 1.5707964f) * 0.1f;
    expectVertex(grid3D()->vertex(ccg(0, 0)), 160 + std::sin(a) * -240 + std::cos(a) * -160,
                 240 + std::cos(a) * -240 - std::sin(a) * -160, 0);
}

TEST_F(GridTest, PageTurnFromFlatToFullyTurned) {
    Ref<CCPageTurn3D> turn = CCPageTurn3D::actionWithSize(ccg(8, 6), 1);
    turn->startWithTarget(node.get());
    turn->update(0);
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 6; ++j) {
            ccVertex3F o = grid3D()->originalVertex(ccg(i, j));
            // At rest the page already floats 0.5 above its plane, with x and y unchanged.
            expectVertex(grid3D()->vertex(ccg(i, j)), o.x, o.y, 0.5f, 0.01f);
        }
    }
    turn->update(0.6f);
    // The left edge is the hinge and does not move during the turn.
    expectVertex(grid3D()->vertex(ccg(0, 3)), 0, 240, 0.5f, 0.01f);
    // At the very end the cone is closed: every vertex finite, folded onto the hinge.
    turn->update(1);
    for (const ccVertex3F& v : grid3D()->vertices()) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_EQ(v.x, 0);
        EXPECT_EQ(v.z, 0.5f);
    }
    ccVertex3F o = grid3D()->originalVertex(ccg(8, 6));
    float ay = -381.25f;
    // The corner keeps its distance from the point (0, ay) on the hinge line. From (320, 480) that
    // is about 918.78, so it ends at y = 537.53, above the top of the page.
    EXPECT_NEAR(grid3D()->vertex(ccg(8, 6)).y, std::sqrt(o.x * o.x + (o.y - ay) * (o.y - ay)) + ay, 1e-3);
}

TEST_F(GridTest, EffectsChainedInARepeatedSequenceRunOnTheDirector) {
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(node.get());
    // The node's actions advance only while it is part of the running scene.
    director->runWithScene(scene.get());
    Ref<CCWaves3D> waves = CCWaves3D::actionWithWaves(2, 10, ccg(8, 8), 0.2f);
    Ref<CCFiniteTimeAction> cycle =
        CCSequence::actions({CCCallBlock::actionWithBlock([] {}).get(), waves.get(), waves->reverse().get(),
                             CCStopGrid::action().get(), CCDelayTime::actionWithDuration(0.1f).get()});
    // The cast relies on a sequence being an interval action, which is what the repeat takes.
    node->runAction(CCRepeatForever::actionWithAction(static_cast<CCActionInterval*>(cycle.get())).get());
    for (int i = 0; i < 60; ++i) {
        // The clock is moved by hand, one sixtieth of a second per frame. One round lasts 0.2 +
        // 0.2 + 0.1 = 0.5 seconds, so 60 frames cover about two rounds, including a restart after
        // the grid was stopped.
        wallSeconds += 1.0 / 60;
        director->drawScene();
    }
    EXPECT_TRUE(node->grid());
}

// Projection, orientation, content scale and the view-to-scene conversions.
#include "orrery/DirectorTestFixture.h"

#include "foundation/Log.h"
#include "orrery/director/CCGL.h"
#include "support/LogCapture.h"

namespace {
// Compares all sixteen elements and names the one that differs. The tolerance of 0.001 absorbs
// single-precision rounding in the matrix products.
void expectMatrixNear(const GLfloat* actual, const GLfloat* expected, const char* what) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " element " << i;
}
} // namespace

class DirectorProjectionTest : public DirectorTest {};

TEST_F(DirectorProjectionTest, PerspectiveLooksAtTheWindowCentreFromZEye) {
    EXPECT_EQ(director->projection(), kCCDirectorProjection3D);
    // The eye distance is what makes a unit nearly a pixel. With a 60 degree field of view the
    // visible height at z = 0 is 2 * tan(30) = 1.1547 times the distance. For a height of 480 the
    // distance is 415.0 and the visible height 479.2.
    EXPECT_FLOAT_EQ(director->getZEye(), kHeight / 1.1566f);
    GLfloat projection[16], modelview[16], expected[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    ccPerspectiveMatrix(60, float(kWidth) / kHeight, 0.5f, 1500, expected);
    expectMatrixNear(projection, expected, "projection");
    ccLookAtMatrix(kWidth / 2.f, kHeight / 2.f, director->getZEye(), kWidth / 2.f, kHeight / 2.f, 0, 0, 1, 0,
                   expected);
    expectMatrixNear(modelview, expected, "model-view");
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], kWidth);
    EXPECT_EQ(viewport[3], kHeight);

    // The plane z = 0 maps nearly one unit to a pixel: a point drawn at (40, 300) lands there.
    glClear(GL_COLOR_BUFFER_BIT);
    // The halves aim at the centre of a pixel. Drawing is enlarged by about 0.16 percent around
    // the window's centre, less than half a pixel at 240 units from it, and a point three pixels
    // wide still covers the pixel read below.
    const GLfloat point[] = {40.5f, 300.5f, 0};
    glPointSize(3);
    glColor4f(1, 1, 1, 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, point);
    glDrawArrays(GL_POINTS, 0, 1);
    glDisableClientState(GL_VERTEX_ARRAY);
    uint8_t pixel[4];
    Screenshot::readPixel(40, 300, pixel);
    EXPECT_EQ(pixel[0], 255);
}

TEST_F(DirectorProjectionTest, OrthographicAndCustomProjections) {
    director->setProjection(kCCDirectorProjection2D);
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // In an orthographic matrix these diagonal elements are 2 / width, 2 / height and -2 / depth,
    // so the last one shows a depth range of 2048.
    EXPECT_NEAR(projection[0], 2.0f / kWidth, 1e-6);
    EXPECT_NEAR(projection[5], 2.0f / kHeight, 1e-6);
    EXPECT_NEAR(projection[10], -2.0f / 2048, 1e-6);

    // Custom without a delegate leaves the matrices; with one, the delegate sets them.
    director->setProjection(kCCDirectorProjectionCustom);
    GLfloat after[16];
    glGetFloatv(GL_PROJECTION_MATRIX, after);
    // The orthographic matrix read before the switch is still in place, although the projection
    // now reports itself as custom.
    expectMatrixNear(after, projection, "unchanged");
    EXPECT_EQ(director->projection(), kCCDirectorProjectionCustom);

    // Loads the identity, whose first element of 1 cannot be confused with the earlier 2 / width.
    // It selects the model-view matrix again before returning, so later matrix calls do not change
    // the projection.
    struct Delegate : Object, CCProjectionProtocol {
        int calls = 0;
        void updateProjection() override {
            ++calls;
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
        }
    };
    auto delegate = makeRef<Delegate>();
    director->setProjectionDelegate(delegate);
    // One reference is the local Ref's and the other is the director's.
    EXPECT_EQ(delegate->retainCount(), 2u) << "the director holds it";
    // The projection is custom already, yet setting it again is not skipped; this is how a
    // delegate added later gets its call.
    director->setProjection(kCCDirectorProjectionCustom);
    EXPECT_EQ(delegate->calls, 1);
    glGetFloatv(GL_PROJECTION_MATRIX, after);
    EXPECT_EQ(after[0], 1.0f);
    // Reshaping re-applies the current (custom) projection.
    director->reshapeProjection(CGSizeMake(1, 1));
    EXPECT_EQ(delegate->calls, 2);
    EXPECT_EQ(director->winSize(), CGSizeMake(kWidth, kHeight)) << "the size given is ignored";
}

TEST_F(DirectorProjectionTest, ConvertToGLInEachOrientationAndScale) {
    // w = 320, h = 480 points.
    struct Case {
        CCDeviceOrientation orientation;
        CGPoint view, scene;
    } cases[] = {
        {kCCDeviceOrientationPortrait, {10, 20}, {10, 460}},
        {kCCDeviceOrientationPortraitUpsideDown, {10, 20}, {310, 20}},
        {kCCDeviceOrientationLandscapeLeft, {10, 20}, {20, 10}},
        {kCCDeviceOrientationLandscapeRight, {10, 20}, {460, 310}},
    };
    for (float scale : {1.0f, 2.0f}) {
        // The profile goes with the scale, because conversion applies the factor only when the
        // current screen is a double-density one.
        Device::setCurrent(*Device::profileNamed(scale == 2 ? "phone-retina" : "phone"));
        director->setContentScaleFactor(scale);
        for (const Case& c : cases) {
            director->setDeviceOrientation(c.orientation);
            // Traced for view point (10, 20): portrait flips y, 480 - 20 = 460. Upside down flips
            // x, 320 - 10 = 310. Landscape left swaps the two, (20, 10). Landscape right swaps and
            // flips both, (480 - 20, 320 - 10) = (460, 310). At scale 2 the portrait result is
            // (20, 920).
            CGPoint gl = director->convertToGL(c.view);
            EXPECT_EQ(gl, (CGPoint{c.scene.x * scale, c.scene.y * scale}))
                << "orientation " << c.orientation << " scale " << scale;
        }
    }
    // Scaled only on a double-density screen: a factor of 2 on a single-density one is not applied.
    Device::setCurrent(*Device::profileNamed("phone"));
    director->setDeviceOrientation(kCCDeviceOrientationPortrait);
    // The loop left the director's factor at 2, so an unscaled result here comes from the screen's
    // profile alone.
    EXPECT_EQ(director->convertToGL({10, 20}), (CGPoint{10, 460}));
}

TEST_F(DirectorProjectionTest, ConvertToUIRoundTripsAndTruncates) {
    struct Case {
        CCDeviceOrientation orientation;
        CGPoint scene, view;
    } cases[] = {
        {kCCDeviceOrientationPortrait, {10, 460}, {10, 20}},
        {kCCDeviceOrientationPortrait, {10.5f, 459.75f}, {10.5f, 20}},
        {kCCDeviceOrientationPortraitUpsideDown, {309.5f, 20}, {10, 20}},
        {kCCDeviceOrientationLandscapeLeft, {20, 10}, {10, 20}},
        {kCCDeviceOrientationLandscapeRight, {460, 310}, {10, 20}},
    };
    for (const Case& c : cases) {
        director->setDeviceOrientation(c.orientation);
        // The subtracted coordinate loses its fraction, while one passed straight through keeps
        // it. In portrait, (10.5, 459.75) gives y = 480 - 459.75 = 20.25, cut to 20, and x stays
        // 10.5. Upside down, x = 320 - 309.5 = 10.5 is cut to 10.
        EXPECT_EQ(director->convertToUI(c.scene), c.view) << "orientation " << c.orientation;
    }
    // The example of a 320-point-high window: (10, 20) <-> (10, 300).
    auto tall = EAGLView::create(surface(), CGRectMake(0, 0, 480, 320));
    director->setOpenGLView(tall);
    director->setDeviceOrientation(kCCDeviceOrientationPortrait);
    EXPECT_EQ(director->convertToGL({10, 20}), (CGPoint{10, 300}));
    EXPECT_EQ(director->convertToUI({10, 300}), (CGPoint{10, 20}));
    Device::setCurrent(*Device::profileNamed("phone-retina"));
    director->setContentScaleFactor(2);
    // The flip is done in points and the scale comes after: (10, 320 - 20) = (10, 300), doubled to
    // (20, 600).
    EXPECT_EQ(director->convertToGL({10, 20}), (CGPoint{20, 600}));
}

TEST_F(DirectorProjectionTest, UnknownOrientationIsLoggedKeptAndConvertsToZero) {
    LogCapture capture;
    director->setDeviceOrientation(5);
    EXPECT_TRUE(capture.contains("Director: Unknown device orientation"));
    // The value is stored despite the message, which is why both conversions then have no case for
    // it and return zero.
    EXPECT_EQ(director->deviceOrientation(), 5);
    EXPECT_EQ(director->convertToGL({10, 20}), CGPointZero);
    EXPECT_EQ(director->convertToUI({10, 20}), CGPointZero);
    // Without this the message from the first call would still be found, and the check below could
    // not tell the two calls apart.
    capture.clear();
    director->setDeviceOrientation(5);
    EXPECT_FALSE(capture.contains("Unknown")) << "the same value again does nothing";
}

TEST_F(DirectorProjectionTest, OrientationSwapsTheWindowSizeAndRotatesTheDrawing) {
    director->setDeviceOrientation(kCCDeviceOrientationLandscapeLeft);
    EXPECT_EQ(director->winSize(), CGSizeMake(kHeight, kWidth));
    EXPECT_EQ(director->winSizeInPixels(), CGSizeMake(kHeight, kWidth));
    // The display size belongs to the surface and does not turn with the orientation; the two
    // window sizes do.
    EXPECT_EQ(director->displaySizeInPixels(), CGSizeMake(kWidth, kHeight));
    EXPECT_EQ(CCDirectorIOS::statusBarOrientation(), kCCDeviceOrientationLandscapeLeft);

    // Scene (x, y) lands on surface pixel (y, height - x): the scene's bottom left at the top left.
    struct Probe : CCScene {
        void draw() override {
            const GLfloat point[] = {20.5f, 20.5f, 0};
            // During a visit texturing and the colour and texture arrays are on, but this probe
            // supplies only vertices. It turns them off to draw in the plain colour and has to
            // turn them on again, since nodes drawn afterwards expect that state.
            glDisable(GL_TEXTURE_2D);
            glDisableClientState(GL_COLOR_ARRAY);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            glPointSize(5);
            glColor4f(0, 1, 0, 1);
            glVertexPointer(3, GL_FLOAT, 0, point);
            glDrawArrays(GL_POINTS, 0, 1);
            glEnable(GL_TEXTURE_2D);
            glEnableClientState(GL_COLOR_ARRAY);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        }
    };
    director->runWithScene(makeRef<Probe>());
    director->drawScene();
    uint8_t pixel[4];
    // The point at (20.5, 20.5) lands at x = 20.5 and y = height - 20.5, which is pixel (20,
    // height - 21). Pixel (20, 20), checked next, is where it would be without the rotation.
    Screenshot::readPixel(20, kHeight - 21, pixel);
    EXPECT_EQ(pixel[1], 255) << "landscape left turns the scene a quarter turn";
    Screenshot::readPixel(20, 20, pixel);
    EXPECT_EQ(pixel[1], 0);
}

TEST_F(DirectorProjectionTest, ContentScaleDoublesThePixelSize) {
    EXPECT_EQ(director->contentScaleFactor(), 1.0f);
    // The result says whether the requested state holds, not whether something changed.
    EXPECT_TRUE(director->enableRetinaDisplay(false)) << "already off";
    EXPECT_FALSE(director->enableRetinaDisplay(true)) << "the main screen's scale is 1";
    Device::setCurrent(*Device::profileNamed("tablet-retina"));
    EXPECT_TRUE(director->enableRetinaDisplay(true));
    EXPECT_EQ(director->contentScaleFactor(), 2.0f);
    EXPECT_TRUE(director->isContentScaleSupported());
    EXPECT_EQ(view->contentScaleFactor(), 2.0f);
    EXPECT_EQ(director->displaySizeInPixels(), CGSizeMake(2 * kWidth, 2 * kHeight));
    EXPECT_EQ(director->winSize(), CGSizeMake(kWidth, kHeight)) << "points";
    // The eye distance follows the height in pixels, so it doubles with the scale while winSize()
    // stays in points.
    EXPECT_FLOAT_EQ(director->getZEye(), 2 * kHeight / 1.1566f);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[3], 2 * kHeight) << "the projection is re-applied";
    director->setContentScaleFactor(1);
}

TEST_F(DirectorProjectionTest, BindingTheSameViewTwiceChangesNothing) {
    director->setProjection(kCCDirectorProjection2D);
    director->setOpenGLView(view); // same view: the projection is not re-applied
    EXPECT_EQ(director->projection(), kCCDirectorProjection2D);
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    EXPECT_NEAR(projection[0], 2.0f / kWidth, 1e-6);

    auto other = EAGLView::create(surface(), CGRectMake(0, 0, 200, 100));
    // Switched off by hand, so finding it on afterwards proves that binding a different view sets
    // the GL defaults again.
    glDisable(GL_BLEND);
    director->setOpenGLView(other);
    EXPECT_EQ(director->openGLView(), other.get());
    EXPECT_EQ(director->winSize(), CGSizeMake(200, 100));
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "the GL defaults are applied again";
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    // This pair of factors is the usual one for colours already multiplied by their alpha.
    EXPECT_EQ(src, GL_ONE);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // 2 / 200 = 0.01 shows that the orthographic projection was kept. The perspective one would
    // give 1.732 / 2 = 0.866 for a view twice as wide as it is high.
    EXPECT_NEAR(projection[0], 2.0f / 200, 1e-6) << "the current projection at the new size";
}

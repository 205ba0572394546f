// The configuration's answers, the version packing and the matrix helpers.
#include "orrery/DirectorTestFixture.h"

#include "foundation/Log.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/director/CCGL.h"
#include "support/LogCapture.h"

// The first component goes into the highest byte, so packed versions compare in version order.
// "4.3.1" gives 04, 03, 01 and a zero for the absent fourth part; a fifth part is dropped, and an
// empty string gives 0.
TEST(ConfigurationVersionTest, PacksOneComponentPerByte) {
    struct Case {
        const char* version;
        uint32_t packed;
    } cases[] = {{"6.0", 0x06000000},       {"4.3.1", 0x04030100}, {"4.3.1.2", 0x04030102},
                 {"4.3.1.2.9", 0x04030102}, {"3", 0x03000000},     {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CCConfiguration::packOSVersion(c.version), c.packed) << c.version;
}

class ConfigurationTest : public DirectorTest {};

TEST_F(ConfigurationTest, AnswersFromTheRealGLImplementation) {
    CCConfiguration* configuration = CCConfiguration::sharedConfiguration();
    EXPECT_EQ(CCConfiguration::sharedConfiguration(), configuration);
    GLint maxTexture = 0;
    // The limit is asked from GL itself, so the expectation holds whatever the driver offers.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    EXPECT_EQ(configuration->maxTextureSize(), maxTexture);
    EXPECT_GE(configuration->maxModelviewStackDepth(), 16);
    EXPECT_EQ(configuration->OSVersion(), 0x06000000u);
    // Mesa's ES 1.1 has none of these under the names the engine looks for.
    EXPECT_FALSE(configuration->supportsPVRTC());
    EXPECT_TRUE(configuration->checkForGLExtension("GL_OES_framebuffer_object"));
    // Only whole words: the beginning of a longer name does not count.
    EXPECT_FALSE(configuration->checkForGLExtension("GL_OES_framebuffer"));
    EXPECT_FALSE(configuration->checkForGLExtension("GL_OES_point"));
    EXPECT_EQ(configuration->supportsDiscardFramebuffer(),
              configuration->checkForGLExtension("GL_EXT_discard_framebuffer"));
    // GL keeps an error until it is read, so this also covers the queries the configuration made
    // earlier.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The eye is straight in front of the centre along z with y up, so the view axes match the world
// axes. The rotation part is the identity, and elements 12 to 14 hold the negated eye position.
TEST(MatrixHelpersTest, LookAtFromStraightAboveOnlyTranslates) {
    GLfloat m[16];
    ccLookAtMatrix(160, 240, 415, 160, 240, 0, 0, 1, 0, m);
    const GLfloat expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -160, -240, -415, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m[i], expected[i], 1e-5) << i;
}

TEST(MatrixHelpersTest, LookAtLeavesAZeroLengthAxisAlone) {
    // Up parallel to the viewing direction: x = up x z is zero and stays zero.
    GLfloat m[16];
    ccLookAtMatrix(0, 0, 10, 0, 0, 0, 0, 0, 1, m);
    // Elements 0, 4 and 8 are the x axis. Normalizing it without a check for zero length would
    // divide by zero and fill them with NaN.
    EXPECT_EQ(m[0], 0);
    EXPECT_EQ(m[4], 0);
    EXPECT_EQ(m[8], 0);
    EXPECT_NEAR(m[10], 1, 1e-6);
    EXPECT_NEAR(m[14], -10, 1e-5);
}

TEST(MatrixHelpersTest, PerspectiveIsTheUtilityLibrarys) {
    GLfloat m[16];
    ccPerspectiveMatrix(60, 1.5f, 0.5f, 1500, m);
    // The angle given is the full vertical one, so half of 60 is used: f = 1 / tan(30 degrees),
    // about 1.732, and m[0] is that divided by the aspect 1.5, about 1.155.
    float f = 1 / std::tan(30 * float(M_PI) / 180);
    EXPECT_NEAR(m[5], f, 1e-4);
    EXPECT_NEAR(m[0], f / 1.5f, 1e-4);
    EXPECT_NEAR(m[10], (1500 + 0.5f) / (0.5f - 1500), 1e-4);
    EXPECT_NEAR(m[14], 2 * 1500 * 0.5f / (0.5f - 1500), 1e-4);
    EXPECT_EQ(m[11], -1);
    EXPECT_EQ(m[15], 0);
}

TEST(MatrixHelpersTest, AffineToGLMatrix) {
    GLfloat m[16];
    ccAffineToGLMatrix(CGAffineTransformIdentity, m);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m[i], (i % 5 == 0) ? 1.0f : 0.0f) << i;
    // Six different values reveal any swapped element: the linear part goes to 0, 1, 4 and 5, the
    // translation to 12 and 13 of the column-major matrix.
    ccAffineToGLMatrix(CGAffineTransformMake(2, 3, 4, 5, 6, 7), m);
    EXPECT_EQ(m[0], 2);
    EXPECT_EQ(m[1], 3);
    EXPECT_EQ(m[4], 4);
    EXPECT_EQ(m[5], 5);
    EXPECT_EQ(m[12], 6);
    EXPECT_EQ(m[13], 7);
    EXPECT_EQ(ccGLToAffineMatrix(m), CGAffineTransformMake(2, 3, 4, 5, 6, 7));
}

TEST_F(ConfigurationTest, GLHelpersMultiplyTheCurrentMatrixAsTheirMatrixForms) {
    GLfloat expected[16], actual[16];
    glMatrixMode(GL_MODELVIEW);
    // The helpers multiply onto the current matrix, so it must be the identity for the result to
    // equal the helper's matrix alone. The projection is checked on the same stack for the same
    // reason, after another reset.
    glLoadIdentity();
    ccLookAt(10, 20, 30, 1, 2, 3, 0.2f, 1, 0.1f);
    glGetFloatv(GL_MODELVIEW_MATRIX, actual);
    ccLookAtMatrix(10, 20, 30, 1, 2, 3, 0.2f, 1, 0.1f, expected);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4) << i;
    glLoadIdentity();
    ccPerspective(45, 2, 1, 100);
    glGetFloatv(GL_MODELVIEW_MATRIX, actual);
    ccPerspectiveMatrix(45, 2, 1, 100, expected);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4) << i;
    glLoadIdentity();
}

TEST_F(ConfigurationTest, GLErrorsArePrintedWithTheOperation) {
    LogCapture capture;
    glEnable(0xFFFF); // invalid enum
    EXPECT_EQ(ccGLCheckError("a test step"), GLenum(GL_INVALID_ENUM));
    EXPECT_TRUE(capture.contains("OpenGL error 0x0500 in a test step")) << capture.text();
    capture.clear();
    // The first check consumed the error, so a second one finds none and must print nothing.
    EXPECT_EQ(ccGLCheckError("quiet"), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(capture.text().empty());
}

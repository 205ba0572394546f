// The renderers, the presets and description files, drawn on a real GL context.
#include "extras/ParticleTestSupport.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "orrery/TextureTestGL.h"
#include "orrery/extras/particles/CCParticleExamples.h"
#include "orrery/extras/particles/CCParticleSystemPoint.h"
#include "orrery/extras/particles/CCParticleSystemQuad.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/support/CGPointExtension.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Checks particle emitters from the vertices they compute to the pixels they draw, and then the
// values that presets and description dictionaries load into them. One helper makes an emitter
// holding a single predictable particle, so corners and pixels can be worked out by hand. Another
// makes a radius description with no image data, which the loading tests complete or damage.
// Textures are found by name through the shared cache, so the names chosen in each test decide
// whether a picture is loaded or reused.
class ParticleRendererTest : public TextureGLTest {
  protected:
    void TearDown() override {
        // The random source is shared by the whole process, so it goes back to its default before
        // the base class takes the fixture down.
        Random::useDefault();
        TextureGLTest::TearDown();
    }
    // A quad emitter of one particle of the given size and rotation at (x, y), updated once.
    Ref<CCParticleSystemQuad> oneParticle(float size, float rotation, CGPoint at) {
        auto system = makeRef<CCParticleSystemQuad>();
        // An ASSERT would not compile here, because it returns without a value and this helper
        // returns the emitter.
        EXPECT_TRUE(system->initWithTotalParticles(1));
        system->setLife(10);
        // At 1000 a second a particle is due every 0.001 s, so the single update of 0.002 s is
        // sure to release one, and the limit of one particle stops a second. The life of 10 s
        // keeps it from ageing noticeably.
        system->setEmissionRate(1000);
        system->setStartSize(size);
        // An end size of -1 means the particle keeps its start size, which is why the corners can
        // be compared exactly after an update.
        system->setEndSize(-1);
        // Equal spins at start and end hold the rotation still during the update.
        system->setStartSpin(rotation);
        system->setEndSpin(rotation);
        system->setStartColor({1, 1, 1, 1});
        system->setEndColor({1, 1, 1, 1});
        system->setSourcePosition(at);
        system->setPositionType(kCCPositionTypeGrouped);
        // One update both releases the particle and writes its quad, so callers can read quads()
        // without drawing.
        system->update(0.002f);
        return system;
    }
};
} // namespace

TEST_F(ParticleRendererTest, QuadCornersTurnClockwiseWithRotation) {
    auto flat = oneParticle(10, 0, ccp(50, 60));
    const ccV2F_C4B_T2F_Quad& q = flat->quads()[0];
    // Half of size 10 on each side of (50, 60) gives 45 to 55 across and 55 to 65 up. These values
    // are exact in float, so plain equality holds.
    EXPECT_EQ(q.bl.vertices, (ccVertex2F{45, 55}));
    EXPECT_EQ(q.tr.vertices, (ccVertex2F{55, 65}));
    EXPECT_EQ(q.bl.colors, (ccColor4B{255, 255, 255, 255}));

    auto turned = oneParticle(10, 90, ccp(50, 60));
    const ccV2F_C4B_T2F_Quad& t = turned->quads()[0];
    // A clockwise quarter turn takes an offset (x, y) to (y, -x). The bottom left corner, at (-5,
    // -5), goes to (-5, 5) and lands on (45, 65). The sine and cosine of 90 degrees are not exact
    // in float, hence the tolerance.
    EXPECT_NEAR(t.bl.vertices.x, 45, 1e-4);
    EXPECT_NEAR(t.bl.vertices.y, 65, 1e-4);
    EXPECT_NEAR(t.br.vertices.x, 45, 1e-4);
    EXPECT_NEAR(t.br.vertices.y, 55, 1e-4);
}

TEST_F(ParticleRendererTest, QuadIndicesAndTextureCoordinates) {
    auto system = makeRef<CCParticleSystemQuad>();
    ASSERT_TRUE(system->initWithTotalParticles(kCCParticleQuadMostParticles));
    const GLushort* indices = system->indices();
    // Each quad has six indices, so this is where the last quad's begin: 16383 * 6 = 98298.
    const std::size_t last = std::size_t(kCCParticleQuadMostParticles - 1) * 6;
    EXPECT_EQ((std::vector<GLushort>(indices, indices + 6)), (std::vector<GLushort>{0, 1, 2, 3, 2, 1}));
    // Quad n uses vertices 4n to 4n + 3. The last one starts at 16383 * 4 = 65532 and ends at
    // 65535, the highest value a GLushort holds, so one more particle could not be indexed.
    EXPECT_EQ(indices[last + 3], 65535);
    EXPECT_EQ(indices[last], 65532);

    LogCapture log;
    auto tooMany = makeRef<CCParticleSystemQuad>();
    EXPECT_FALSE(tooMany->initWithTotalParticles(kCCParticleQuadMostParticles + 1));
    EXPECT_TRUE(log.contains(LogLevel::Error, "at most 16384"));

    writePng("partial.png", 100, 60, {255, 255, 255, 255});
    auto textured = makeRef<CCParticleSystemQuad>();
    ASSERT_TRUE(textured->initWithTotalParticles(2));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage("partial.png");
    ASSERT_TRUE(texture);
    // The 100 x 60 picture sits in a 128 x 64 texture, so its content ends at 100 / 128 = 0.78125
    // and 60 / 64 = 0.9375.
    ASSERT_EQ(texture->pixelsWide(), 128u);
    ASSERT_EQ(texture->pixelsHigh(), 64u);
    textured->setTexture(texture);
    // No update has run, so setting the texture has to fill in the coordinates of every slot, not
    // just those of living particles. The image's top row is at v = 0, which gives the bottom
    // corners the larger v.
    const ccV2F_C4B_T2F_Quad& q = textured->quads()[1];
    EXPECT_EQ(q.bl.texCoords, (ccTex2F{0, 0.9375f}));
    EXPECT_EQ(q.tr.texCoords, (ccTex2F{0.78125f, 0}));

    // A frame of the current texture changes nothing, even one covering part of it.
    auto frame = CCSpriteFrame::frameWithTexture(texture, CGRectMake(0, 0, 10, 10));
    // Had the frame's rectangle been used, the right edge would be at 10 / 128 = 0.078125.
    textured->setDisplayFrame(frame.get());
    EXPECT_EQ(textured->quads()[1].tr.texCoords, (ccTex2F{0.78125f, 0}));
}

TEST_F(ParticleRendererTest, QuadAndPointEmittersDraw) {
    writePng("white.png", 8, 8, {255, 255, 255, 255});
    CCTexture2D* white = CCTextureCache::sharedTextureCache()->addImage("white.png");
    clear();
    // Size 20 around (64, 64) covers 54 to 74 across, so the pixel tested at x = 79 lies just
    // outside.
    auto quad = oneParticle(20, 0, ccp(64, 64));
    quad->setTexture(white);
    quad->draw();

    auto point = makeRef<CCParticleSystemPoint>();
    ASSERT_TRUE(point->initWithTotalParticles(4));
    point->draw(); // nothing alive: draws nothing, leaves the state alone
    point->setTexture(white);
    point->setLife(10);
    point->setEmissionRate(1000);
    // A point of size 16 around x = 192 covers 184 to 200, which leaves x = 128 dark between the
    // two emitters.
    point->setStartSize(16);
    point->setEndSize(-1);
    point->setStartColor({1, 0, 0, 1});
    point->setEndColor({1, 0, 0, 1});
    point->setSourcePosition(ccp(192, 64));
    point->setPositionType(kCCPositionTypeGrouped);
    point->update(0.002f);
    point->draw();
    saveScreenshot("particle-renderers.png");

    EXPECT_EQ(pixel(64, 64), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(pixel(64 + 15, 64)[0], 0);
    EXPECT_EQ(pixel(192, 64)[0], 255);
    EXPECT_EQ(pixel(192, 64)[1], 0);
    EXPECT_EQ(pixel(128, 64)[0], 0);
    // The drawing code around the emitters counts on the texture coordinate array being enabled
    // and on premultiplied blending. Each draw has to put back what it changed, and the point
    // emitter drew last.
    GLboolean textureCoords = GL_FALSE;
    glGetBooleanv(GL_TEXTURE_COORD_ARRAY, &textureCoords);
    EXPECT_TRUE(textureCoords);
    GLint blend[2];
    glGetIntegerv(GL_BLEND_SRC, &blend[0]);
    glGetIntegerv(GL_BLEND_DST, &blend[1]);
    EXPECT_EQ(blend[0], GL_ONE);
    EXPECT_EQ(blend[1], GL_ONE_MINUS_SRC_ALPHA);
}

TEST_F(ParticleRendererTest, PresetsHoldTheirTables) {
    // Written before the presets are made, because each of them must come out with a texture.
    writePng("fire.png", 32, 32, {255, 200, 100, 255});
    // The values expected of one preset. The rate is mostly the count divided by the life, as in
    // 200 / 4 = 50 for galaxy. The explosion divides by its duration instead, 700 / 0.1 = 7000,
    // while snow and rain have fixed rates. A duration of -1 runs without end.
    struct Row {
        const char* name;
        // Each preset has its own class, so the function brings them to a common pointer type and
        // one loop can check them all.
        std::function<Ref<CCParticleSystemQuad>()> make;
        uint32_t count;
        float duration, speed, life, rate, startSize;
        CGPoint gravity;
        bool additive;
    };
    const Row rows[] = {
        {"fireworks",
         [] { return Ref<CCParticleSystemQuad>(CCParticleFireworks::node().get()); },
         1500,
         -1,
         180,
         3.5f,
         1500 / 3.5f,
         8,
         {0, -90},
         false},
        {"fire",
         [] { return Ref<CCParticleSystemQuad>(CCParticleFire::node().get()); },
         250,
         -1,
         60,
         3,
         250 / 3.0f,
         54,
         {0, 0},
         true},
        {"sun",
         [] { return Ref<CCParticleSystemQuad>(CCParticleSun::node().get()); },
         350,
         -1,
         20,
         1,
         350,
         30,
         {0, 0},
         true},
        {"galaxy",
         [] { return Ref<CCParticleSystemQuad>(CCParticleGalaxy::node().get()); },
         200,
         -1,
         60,
         4,
         50,
         37,
         {0, 0},
         true},
        {"flower",
         [] { return Ref<CCParticleSystemQuad>(CCParticleFlower::node().get()); },
         250,
         -1,
         80,
         4,
         62.5f,
         30,
         {0, 0},
         true},
        {"meteor",
         [] { return Ref<CCParticleSystemQuad>(CCParticleMeteor::node().get()); },
         150,
         -1,
         15,
         2,
         75,
         60,
         {-200, 200},
         true},
        {"spiral",
         [] { return Ref<CCParticleSystemQuad>(CCParticleSpiral::node().get()); },
         500,
         -1,
         150,
         12,
         500 / 12.0f,
         20,
         {0, 0},
         false},
        {"explosion",
         [] { return Ref<CCParticleSystemQuad>(CCParticleExplosion::node().get()); },
         700,
         0.1f,
         70,
         5,
         7000,
         15,
         {0, 0},
         false},
        {"smoke",
         [] { return Ref<CCParticleSystemQuad>(CCParticleSmoke::node().get()); },
         200,
         -1,
         25,
         4,
         50,
         60,
         {0, 0},
         false},
        {"snow",
         [] { return Ref<CCParticleSystemQuad>(CCParticleSnow::node().get()); },
         700,
         -1,
         5,
         45,
         10,
         10,
         {0, -1},
         false},
        {"rain",
         [] { return Ref<CCParticleSystemQuad>(CCParticleRain::node().get()); },
         1000,
         -1,
         130,
         4.5f,
         20,
         4,
         {10, -10},
         false},
    };
    for (const Row& row : rows) {
        // Adds the preset's name to a failure, which would otherwise point at the same line for
        // every row.
        SCOPED_TRACE(row.name);
        Ref<CCParticleSystemQuad> system = row.make();
        ASSERT_TRUE(system);
        EXPECT_EQ(system->totalParticles(), row.count);
        EXPECT_FLOAT_EQ(system->duration(), row.duration);
        EXPECT_FLOAT_EQ(system->speed(), row.speed);
        EXPECT_FLOAT_EQ(system->life(), row.life);
        EXPECT_FLOAT_EQ(system->emissionRate(), row.rate);
        EXPECT_FLOAT_EQ(system->startSize(), row.startSize);
        EXPECT_EQ(system->endSize(), -1);
        EXPECT_EQ(system->gravity(), row.gravity);
        EXPECT_EQ(system->blendAdditive(), row.additive);
        EXPECT_TRUE(system->texture());
    }

    // Another count changes the rate where it follows from the count.
    auto fire = makeRef<CCParticleFire>();
    ASSERT_TRUE(fire->initWithTotalParticles(500));
    // Fire divides by its life of 3 s, so doubling the count doubles the rate.
    EXPECT_FLOAT_EQ(fire->emissionRate(), 500 / 3.0f);
    auto snow = makeRef<CCParticleSnow>();
    ASSERT_TRUE(snow->initWithTotalParticles(70));
    // Snow keeps its rate of 10 with a tenth of the usual particles.
    EXPECT_FLOAT_EQ(snow->emissionRate(), 10);

    // The explosion: one update of 0.2 s fills all 700 slots and stops the emitter.
    auto explosion = CCParticleExplosion::node();
    // At 7000 a second, 0.2 s would release 1400 particles, so the 700 slots are what limits it.
    // The step also goes past the duration of 0.1 s, which ends the emission, while the particles
    // live for seconds and are still counted.
    explosion->update(0.2f);
    EXPECT_EQ(explosion->particleCount(), 700u);
    EXPECT_FALSE(explosion->active());
}

namespace {
// A complete description in radius mode apart from its picture: it names a texture but carries no
// image data. A caller has to add the data, or have a texture cached under that name, for loading
// to succeed.
Ref<Dictionary> radiusDescription(const std::string& textureName) {
    auto d = Dictionary::create();
    d->set("maxParticles", 40);
    d->set("angle", 45.0);
    d->set("duration", "-1"); // strings holding numbers read alike
    d->set("blendFuncSource", 1);
    d->set("blendFuncDestination", 771);
    d->set("startParticleSize", 12.0);
    d->set("finishParticleSize", -1.0);
    d->set("sourcePositionx", 100.0);
    d->set("sourcePositiony", 80.0);
    d->set("emitterType", 1);
    // The larger radius is read as the start and the smaller as the end, so particles of this
    // description move inwards from 60 to 10.
    d->set("maxRadius", 60.0);
    d->set("maxRadiusVariance", 5.0);
    d->set("minRadius", 10.0);
    d->set("rotatePerSecond", 90.0);
    d->set("particleLifespan", 2.0);
    d->set("textureFileName", textureName);
    return d;
}
} // namespace

TEST_F(ParticleRendererTest, DescriptionFileWithAnEmbeddedGzipTexture) {
    std::vector<uint8_t> pixels(16 * 16 * 4, 255);
    std::vector<uint8_t> png = *ImageDecoder::encodePng(pixels.data(), 16, 16, true);
    auto d = radiusDescription("embedded-spark.png");
    // The picture is encoded as PNG, then gzipped, then put into base64, and the loader undoes
    // these in reverse. No file of that name is written, so the texture can come only from this
    // data.
    d->set("textureImageData", base64Encode(gzipBytes(png)));
    d->set("endRadiusVariance", 99.0); // never read: radius mode has no end radius variance
    // Written into the bundle folder so that the bare file name is enough to find it.
    std::string path = (bundle_ / "spark.plist").string();
    ASSERT_TRUE(PropertyList::writeFile(Value(d), path, PropertyList::Format::XML));

    auto system = CCParticleSystem::particleWithFile<CCParticleSystemQuad>("spark.plist");
    ASSERT_TRUE(system);
    EXPECT_EQ(system->totalParticles(), 40u);
    EXPECT_EQ(system->emitterMode(), kCCParticleModeRadius);
    EXPECT_FLOAT_EQ(system->startRadius(), 60);
    EXPECT_FLOAT_EQ(system->endRadius(), 10);
    EXPECT_FLOAT_EQ(system->endRadiusVar(), 0);
    EXPECT_FLOAT_EQ(system->duration(), -1);
    // The description holds no rate; it follows from the count and the life, 40 / 2 = 20.
    EXPECT_FLOAT_EQ(system->emissionRate(), 20);
    // The source position in the description moves the emitter node itself.
    EXPECT_EQ(system->position(), ccp(100, 80));
    ASSERT_TRUE(system->texture());
    // The decoded picture is cached under the name in the description, which is what lets the
    // second emitter below find it.
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey("embedded-spark.png"), system->texture());

    // A second file with the same name shares the texture without decoding its own data.
    auto again = radiusDescription("embedded-spark.png");
    // Data that cannot be decoded shows that the cached texture is looked up first: loading would
    // fail if this were touched.
    again->set("textureImageData", "not base64 at all ===");
    auto second = makeRef<CCParticleSystemQuad>();
    ASSERT_TRUE(second->initWithDictionary(*again));
    EXPECT_EQ(second->texture(), system->texture());
}

TEST_F(ParticleRendererTest, DescriptionFileFailuresAreLoggedRefusals) {
    // These bytes pass through base64 and gzip without trouble, so the failure comes at the step
    // that reads the image.
    std::vector<uint8_t> notAnImage{'h', 'e', 'l', 'l', 'o'};
    struct Case {
        const char* name;
        // Spoils one entry of a description that is otherwise in order, so the message logged can
        // be tied to that entry.
        std::function<void(Dictionary&)> damage;
        const char* logged;
    };
    // The three cases with image data fail one step further each time: at the base64, at the gzip
    // layer and at the image. The case that changes nothing fails because there is neither data
    // nor a file for the name.
    const Case cases[] = {
        {"bad emitter type", [](Dictionary& d) { d.set("emitterType", 2); }, "Invalid emitterType"},
        {"no texture name", [](Dictionary& d) { d.remove("textureFileName"); }, "textureFileName"},
        {"no texture at all", [](Dictionary&) {}, "Couldn't load texture"},
        {"unpadded incomplete base64", [](Dictionary& d) { d.set("textureImageData", "QUJ"); },
         "error decoding textureImageData"},
        {"not compressed",
         [](Dictionary& d) {
             // Valid base64, but the bytes lack the two that open a gzip stream, so decoding
             // succeeds and unpacking fails.
             d.set("textureImageData", base64Encode({1, 2, 3, 4, 5, 6}));
         },
         "error ungzipping"},
        {"not an image",
         [&](Dictionary& d) { d.set("textureImageData", base64Encode(gzipBytes(notAnImage))); },
         "holds no image"},
        {"absurd particle count", [](Dictionary& d) { d.set("maxParticles", 2000000000); }, "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message logged by an earlier one cannot satisfy the
        // check.
        LogCapture log;
        // Each case has its own texture name, for which there is no file, so a picture cached
        // under another name cannot rescue the load.
        auto d = radiusDescription(std::string("missing-") + c.name + ".png");
        c.damage(*d);
        auto system = makeRef<CCParticleSystemQuad>();
        EXPECT_FALSE(system->initWithDictionary(*d));
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
    }
    LogCapture log;
    // A missing description file gives a null emitter and a logged message, like the damaged ones
    // above.
    EXPECT_FALSE(CCParticleSystem::particleWithFile<CCParticleSystemQuad>("nowhere.plist"));
    EXPECT_TRUE(log.contains("Particles: file not found"));
}

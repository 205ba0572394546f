// The emitter: the order of the random draws at a particle's birth, the two motion modes,
// emission and its limits, position types and auto-removal.
#include "extras/ParticleTestSupport.h"
#include "orrery/EngineTestSupport.h"
#include "orrery/support/CGPointExtension.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Scripted draws replace the global random source, so the default is put back after each test,
// before the engine fixture goes down. Without that, the next test would inherit the script.
class ParticleSystemTest : public EngineTest {
  protected:
    void TearDown() override {
        Random::useDefault();
        EngineTest::TearDown();
    }
};

// Term i of the script is -1 + i / 16: exact in float, and each draw tells which it was.
std::vector<float> distinctTerms(int count) {
    // The loop starts at 1, so the first value handed out is term(1) = -0.9375. A list of 20 ends
    // at term(20) = 0.25.
    std::vector<float> terms;
    for (int i = 1; i <= count; ++i)
        terms.push_back(-1.0f + float(i) / 16.0f);
    return terms;
}
// One-based, to match distinctTerms: the argument is the number of the draw within one birth.
// Changing one formula means changing the other.
float term(int i) {
    return -1.0f + float(i) / 16.0f;
}
} // namespace

// Gives almost every property its own base and variance and feeds in numbered terms, so a swapped,
// missing or extra draw shifts the values checked below. The order is life, x, y, four start
// colours, four end colours, start and end size, start and end spin, angle, speed, radial and
// tangential acceleration.
TEST_F(ParticleSystemTest, BirthDrawsItsTermsInOrderInGravityMode) {
    auto emitter = RecordingEmitter::make(4);
    emitter->setLife(10);
    emitter->setLifeVar(2);
    emitter->setSourcePosition(ccp(5, 6));
    emitter->setPosVar(ccp(3, 4));
    emitter->setStartColor({0.5f, 0.5f, 0.5f, 0.5f});
    // Start and end colours stay inside 0..1 with these terms, so clamping cannot hide a wrong
    // draw. The start alpha, for example, is 0.5 + 0.4 * -0.5625 = 0.275.
    emitter->setStartColorVar({0.1f, 0.2f, 0.3f, 0.4f});
    emitter->setEndColor({0.25f, 0.25f, 0.25f, 0.25f});
    emitter->setEndColorVar({0.1f, 0.1f, 0.1f, 0.1f});
    emitter->setStartSize(20);
    emitter->setStartSizeVar(8);
    emitter->setEndSize(40);
    emitter->setEndSizeVar(16);
    emitter->setStartSpin(10);
    emitter->setStartSpinVar(32);
    emitter->setEndSpin(100);
    emitter->setEndSpinVar(64);
    emitter->setAngle(90);
    emitter->setAngleVar(16);
    emitter->setSpeed(50);
    emitter->setSpeedVar(16);
    emitter->setRadialAccel(7);
    emitter->setRadialAccelVar(16);
    emitter->setTangentialAccel(9);
    emitter->setTangentialAccelVar(32);
    // One term more than a birth needs, so a surplus draw shows up as a count of 20.
    auto random = scriptRandom(distinctTerms(20));

    sCCParticle p;
    emitter->initParticle(&p);
    EXPECT_EQ(random->draws, 19);
    // 10 + 2 * -0.9375 = 8.125. The per-second rates below divide by this varied life, not by the
    // base of 10.
    const float life = 10 + 2 * term(1);
    EXPECT_FLOAT_EQ(p.lifeLeft, life);
    EXPECT_FLOAT_EQ(p.position.x, 5 + 3 * term(2));
    EXPECT_FLOAT_EQ(p.position.y, 6 + 4 * term(3));
    EXPECT_FLOAT_EQ(p.color.r, 0.5f + 0.1f * term(4));
    EXPECT_FLOAT_EQ(p.color.a, 0.5f + 0.4f * term(7));
    // Draws 4 to 7 are the start colour and 8 to 11 the end colour, so green pairs term 5 with
    // term 9: (0.20625 - 0.3625) / 8.125, about -0.0192 a second.
    EXPECT_FLOAT_EQ(p.colorPerSecond.g, ((0.25f + 0.1f * term(9)) - (0.5f + 0.2f * term(5))) / life);
    // Term 12 is -0.25, so the start size is 18. Term 13 makes the end size 37, and the particle
    // grows by 19 over its life.
    const float startSize = 20 + 8 * term(12);
    EXPECT_FLOAT_EQ(p.size, startSize);
    EXPECT_FLOAT_EQ(p.sizePerSecond, ((40 + 16 * term(13)) - startSize) / life);
    const float startSpin = 10 + 32 * term(14);
    EXPECT_FLOAT_EQ(p.rotation, startSpin);
    EXPECT_FLOAT_EQ(p.rotationPerSecond, ((100 + 64 * term(15)) - startSpin) / life);
    // Term 16 is exactly 0, which leaves the angle at 90 degrees, and the factor turns degrees
    // into radians. Term 17 is 0.0625, for a speed of 51, so the velocity points almost straight
    // up.
    const float direction = (90 + 16 * term(16)) * 0.017453292f;
    const float speed = 50 + 16 * term(17);
    EXPECT_FLOAT_EQ(p.modeA.velocity.x, std::cos(direction) * speed);
    EXPECT_FLOAT_EQ(p.modeA.velocity.y, std::sin(direction) * speed);
    EXPECT_FLOAT_EQ(p.modeA.radialAccel, 7 + 16 * term(18));
    EXPECT_FLOAT_EQ(p.modeA.tangentialAccel, 9 + 32 * term(19));
}

// Pushes life, colours and sizes past their limits and checks the stored values.
TEST_F(ParticleSystemTest, BirthClampsLifeSizesAndColoursOnly) {
    auto emitter = RecordingEmitter::make(1);
    emitter->setLife(1);
    emitter->setLifeVar(4);
    emitter->setStartColor({0.9f, 0.1f, 0, 0});
    emitter->setStartColorVar({1, 1, 0, 0});
    emitter->setStartSize(-1);     // no special meaning: size 0
    emitter->setEndSize(-1.0001f); // a real end size, clamped at 0
    emitter->setEndSizeVar(0);
    // These terms cover life, x, y, red and green. Life becomes 1 + 4 * 0.5 = 3, red 0.9 + 0.5 =
    // 1.4 is cut to 1, and green 0.1 - 0.5 = -0.4 is raised to 0.
    scriptRandom({0.5f, 0, 0, 0.5f, -0.5f});
    sCCParticle p;
    emitter->initParticle(&p);
    EXPECT_FLOAT_EQ(p.lifeLeft, 3);
    EXPECT_FLOAT_EQ(p.color.r, 1);
    EXPECT_FLOAT_EQ(p.color.g, 0);
    EXPECT_FLOAT_EQ(p.size, 0);
    // Both sizes end up at 0, so the rate is 0 / 3. An end size of exactly -1 would instead mean
    // "same as the start" and would draw no term.
    EXPECT_FLOAT_EQ(p.sizePerSecond, 0);

    auto dies = RecordingEmitter::make(1);
    dies->setLife(1);
    dies->setLifeVar(2);
    // Life would be 1 + 2 * -0.75 = -0.5 and is held at 0. The struct still carries the life of 3
    // from the birth above, so a 0 here was written by this one.
    scriptRandom({-0.75f});
    dies->initParticle(&p);
    EXPECT_EQ(p.lifeLeft, 0);
}

TEST_F(ParticleSystemTest, RadiusModeDrawsBothRadiusTermsAndCircles) {
    // An end radius of -1 means the radius stays as it started, yet its term is drawn all the
    // same. Both passes must therefore count 18 draws, unlike the end size, whose -1 skips the
    // draw.
    for (float endRadius : {-1.0f, 30.0f}) {
        SCOPED_TRACE(endRadius);
        auto emitter = RecordingEmitter::make(2);
        emitter->setEmitterMode(kCCParticleModeRadius);
        emitter->setLife(2);
        emitter->setStartSize(4);
        emitter->setEndSize(-1);
        emitter->setAngle(0);
        emitter->setStartRadius(10);
        emitter->setStartRadiusVar(16);
        emitter->setEndRadius(endRadius);
        emitter->setEndRadiusVar(16);
        emitter->setRotatePerSecond(90);
        emitter->setRotatePerSecondVar(0);
        // No end size term: life, x, y, 8 colours, start size, 2 spins, angle, 3 radius-mode terms.
        auto random = scriptRandom(distinctTerms(18));
        sCCParticle p;
        emitter->initParticle(&p);
        EXPECT_EQ(random->draws, 18);
        // With the end size draw gone, the later terms move up by one: spins 13 and 14, angle 15,
        // start radius 16, end radius 17, rotation 18. Term 16 is 0, so the start radius is 10.
        const float startRadius = 10 + 16 * term(16);
        EXPECT_FLOAT_EQ(p.modeB.radius, startRadius);
        // With an end radius of 30 the rate is (31 - 10) / 2 = 10.5 a second. With -1 it has to be
        // 0 whatever term 17 was.
        EXPECT_FLOAT_EQ(p.modeB.radiusPerSecond,
                        endRadius == -1 ? 0 : ((30 + 16 * term(17)) - startRadius) / 2);
        EXPECT_FLOAT_EQ(p.modeB.angularSpeed, 90 * 0.017453292f);
    }

    // Advancing: the new angle and radius place the particle opposite the angle.
    auto emitter = RecordingEmitter::make(1);
    emitter->setEmitterMode(kCCParticleModeRadius);
    emitter->setLife(5);
    emitter->setEmissionRate(100);
    emitter->setStartRadius(10);
    emitter->setEndRadius(20);
    emitter->setRotatePerSecond(90);
    emitter->setPositionType(kCCPositionTypeGrouped);
    scriptRandom({});
    // Half a second is far longer than the emission period of 0.01 s, so the single slot is filled
    // and the new particle is advanced by the whole step in the same update.
    emitter->update(0.5f);
    ASSERT_EQ(emitter->drawn.size(), 1u);
    // 90 degrees a second for half a second is 45 degrees. The radius grows by (20 - 10) / 5 = 2 a
    // second and reaches 11, so both coordinates come out near -7.78.
    const float angle = 0.5f * 90 * 0.017453292f;
    const float radius = 10 + 0.5f * 2;
    EXPECT_NEAR(emitter->drawn[0].x, -std::cos(angle) * radius, 1e-4);
    EXPECT_NEAR(emitter->drawn[0].y, -std::sin(angle) * radius, 1e-4);
}

// Advances one newborn particle by a single step and compares it with the acceleration worked out
// by hand. If the position moved before the velocity changed, the particle would still be at its
// start.
TEST_F(ParticleSystemTest, GravityModeAcceleratesBeforeMoving) {
    struct Case {
        const char* name;
        CGPoint start;
        float radial, tangential;
        CGPoint gravity;
    };
    const Case cases[] = {
        {"at the origin gravity only", {0, 0}, 100, 100, {0, -10}},
        {"radial pushes away", {3, 4}, 10, 0, {0, 0}},
        {"tangential turns counter-clockwise", {3, 4}, 0, 10, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto emitter = RecordingEmitter::make(1);
        emitter->setLife(10);
        emitter->setEmissionRate(100);
        emitter->setSourcePosition(c.start);
        emitter->setRadialAccel(c.radial);
        emitter->setTangentialAccel(c.tangential);
        emitter->setGravity(c.gravity);
        emitter->setPositionType(kCCPositionTypeGrouped);
        scriptRandom({});
        emitter->update(0.5f);
        ASSERT_EQ(emitter->drawn.size(), 1u);
        CGPoint u{0, 0};
        // The divisor 5 is the length of (3, 4), so a new case with another start away from the
        // origin needs its own length here. At the origin there is no direction, and u stays 0.
        if (c.start.x != 0 || c.start.y != 0) u = {c.start.x / 5, c.start.y / 5};
        // For (3, 4), u is (0.6, 0.8). Radial 10 gives (6, 8) and tangential 10 gives (-8, 6),
        // which is u turned a quarter counter-clockwise.
        CGPoint a{u.x * c.radial - u.y * c.tangential + c.gravity.x,
                  u.y * c.radial + u.x * c.tangential + c.gravity.y};
        // Speed 0 at birth: the velocity after one step is a * dt, and it moves the particle.
        EXPECT_FLOAT_EQ(emitter->drawn[0].x, c.start.x + a.x * 0.5f * 0.5f);
        // The displacement is a * 0.25: the radial case ends at (4.5, 6), the tangential one at
        // (1, 5.5), and gravity alone at (0, -2.5).
        EXPECT_FLOAT_EQ(emitter->drawn[0].y, c.start.y + a.y * 0.5f * 0.5f);
    }
}

TEST_F(ParticleSystemTest, EmissionFollowsRateDurationAndPool) {
    auto emitter = RecordingEmitter::make(50);
    emitter->setLife(100);
    emitter->setEmissionRate(1000);
    // A duration of -1 means no end, so the emitter is still active below even with a full pool.
    emitter->setDuration(-1);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(emitter->addParticle());
    emitter->update(0.1f); // 30 free slots: 30 emitted, the rest of the counter kept
    EXPECT_EQ(emitter->particleCount(), 50u);
    // 0.1 s at 1000 a second is worth 100 births. Only 30 found a slot, so 0.07 s of the counter
    // remains.
    EXPECT_NEAR(emitter->emitCounter(), 0.1f - 30 * 0.001f, 1e-5);
    EXPECT_TRUE(emitter->isFull());
    EXPECT_FALSE(emitter->addParticle());
    EXPECT_TRUE(emitter->active());

    auto once = RecordingEmitter::make(10);
    once->setLife(1);
    once->setEmissionRate(16);
    // A duration of 0 still lets the first update emit before the emitter stops. After stopping,
    // elapsed reads 0 again rather than 0.25.
    once->setDuration(0);
    once->update(0.25f);
    EXPECT_EQ(once->particleCount(), 3u); // 0.25 s > 1/16 s three times; 1/16 left is not greater
    EXPECT_FALSE(once->active());
    EXPECT_FLOAT_EQ(once->elapsed(), 0);

    // No emission rate is set here. Nothing is born, the clock does not advance, and the duration
    // of 0 does not end the emitter even after a full second.
    auto silent = RecordingEmitter::make(10);
    silent->setLife(1);
    silent->setDuration(0);
    silent->update(1);
    EXPECT_EQ(silent->particleCount(), 0u);
    EXPECT_TRUE(silent->active());
    EXPECT_EQ(silent->elapsed(), 0);
}

TEST_F(ParticleSystemTest, DeadParticlesAreReplacedByTheLastLiveOne) {
    auto emitter = RecordingEmitter::make(3);
    // Rate 0 keeps update from refilling slots, so the counts below show deaths alone.
    emitter->setEmissionRate(0);
    for (int i = 0; i < 3; ++i)
        emitter->addParticle();
    sCCParticle* p = emitter->particles();
    for (int i = 0; i < 3; ++i) {
        p[i].lifeLeft = 10;
        p[i].position = ccp(float(i), 0);
    }
    emitter->setPositionType(kCCPositionTypeGrouped);
    // Shorter than the coming step of 0.1 s, so slot 0 dies while the other two have plenty left.
    // The x values 0, 1 and 2 tell the particles apart.
    p[0].lifeLeft = 0.05f;
    emitter->update(0.1f);
    ASSERT_EQ(emitter->particleCount(), 2u);
    // Slot 0 now holds the former last particle, advanced in the same pass.
    EXPECT_EQ(emitter->particles()[0].position.x, 2);
    EXPECT_EQ(emitter->drawn.size(), 2u);
    EXPECT_EQ(emitter->particleIdx(), 2u);
    EXPECT_EQ(emitter->postSteps, 1);

    emitter->resetSystem();
    EXPECT_EQ(emitter->particleCount(), 2u); // they keep their slots until the next update
    // The survivors had 9.9 s left before the reset, so it is the reset and not this tiny step
    // that ends them.
    emitter->update(0.01f);
    EXPECT_EQ(emitter->particleCount(), 0u);
    EXPECT_TRUE(emitter->drawn.empty());
}

TEST_F(ParticleSystemTest, PositionTypesDecideWhereFlyingParticlesGo) {
    struct Case {
        int32_t type;
        // How far the drawn x moves, in the emitter's own coordinates, when the emitter goes 10 to
        // the right. Free and relative particles stay behind and so shift by -10; grouped ones
        // travel along. The parent stands still, so free and relative agree here.
        float expectedShift;
    };
    for (Case c : {Case{kCCPositionTypeFree, -10}, Case{kCCPositionTypeRelative, -10},
                   Case{kCCPositionTypeGrouped, 0}}) {
        SCOPED_TRACE(c.type);
        auto parent = CCNode::node();
        auto emitter = RecordingEmitter::make(1);
        parent->addChild(emitter.get());
        emitter->setPositionType(c.type);
        emitter->setDuration(-1);
        emitter->setLife(10);
        emitter->setEmissionRate(1000);
        emitter->update(0.001f);
        // A birth needs the counter to be greater than the period, and one step of 0.001 s merely
        // equals it. The second step makes sure the particle exists.
        emitter->update(0.001f);
        ASSERT_EQ(emitter->drawn.size(), 1u);
        float before = emitter->drawn[0].x;
        emitter->setPosition(ccp(10, 0));
        emitter->update(0.001f);
        ASSERT_EQ(emitter->drawn.size(), 1u);
        EXPECT_NEAR(emitter->drawn[0].x - before, c.expectedShift, 1e-4);
    }
}

TEST_F(ParticleSystemTest, AutoRemoveLeavesTheParentWhenTheLastParticleDies) {
    auto parent = CCNode::node();
    auto emitter = RecordingEmitter::make(5);
    parent->addChild(emitter.get());
    emitter->setAutoRemoveOnFinish(true);
    emitter->setDuration(-1);
    emitter->setLife(2);
    // The period is 1 / 0.9, about 1.11 s. The first update of 1.2 s emits one particle and ages
    // it to 0.8 s left. The next 0.9 s kills it while the counter reaches only about 0.99 s, so
    // nothing replaces it.
    emitter->setEmissionRate(0.9f); // still active, slow
    emitter->update(1.2f);
    EXPECT_EQ(emitter->particleCount(), 1u);
    emitter->update(0.9f);
    EXPECT_EQ(emitter->particleCount(), 0u);
    // Removal does not wait for emission to stop: with a duration of -1 the emitter was still
    // active when its last particle died.
    EXPECT_EQ(emitter->parent(), nullptr);
    EXPECT_EQ(emitter->postSteps, 1); // none in the update that removed it
}

TEST_F(ParticleSystemTest, TotalParticlesAboveThePoolIsClamped) {
    LogCapture log;
    auto emitter = RecordingEmitter::make(10);
    emitter->setTotalParticles(1000);
    EXPECT_EQ(emitter->totalParticles(), 10u);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "the pool holds 10"));
    emitter->setLife(100);
    emitter->setEmissionRate(1000);
    // A thousand births are due in this second, and the pool size of 10 stops them.
    emitter->update(1);
    EXPECT_EQ(emitter->particleCount(), 10u);
    // Lowering the total does not free slots by itself; it only makes the emitter count as full.
    emitter->setTotalParticles(4); // lowered below the live count: nothing more is added
    EXPECT_FALSE(emitter->addParticle());
}

TEST_F(ParticleSystemTest, BlendRules) {
    auto emitter = RecordingEmitter::make(1);
    EXPECT_EQ(emitter->blendFunc(), (ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
    emitter->setBlendAdditive(true);
    EXPECT_TRUE(emitter->blendAdditive());
    EXPECT_EQ(emitter->blendFunc(), (ccBlendFunc{GL_SRC_ALPHA, GL_ONE}));
    // Leaving additive mode chooses the pair anew, and without a texture that is the one the
    // emitter was created with.
    emitter->setBlendAdditive(false); // no texture
    EXPECT_EQ(emitter->blendFunc(), (ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
}

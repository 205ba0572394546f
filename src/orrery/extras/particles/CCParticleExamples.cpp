/*
 * Fills in eleven preset emitters from a table of constants. For each preset, node() makes an
 * object and calls init(), which passes the class's kDefaultCount to initWithTotalParticles().
 * That runs the quad initialiser, picks the constant for its own class through an overload of
 * presetValues() and hands it to apply(). The values go in through the ordinary setters, so a
 * caller can change them afterwards.
 */
#include "orrery/extras/particles/CCParticleExamples.h"

#include "orrery/director/CCDirector.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTextureCache.h"

namespace {
// One preset's values; a ± b is a base value and its variance.
struct PresetValues {
    // Seconds of emission; -1 is kCCParticleDurationInfinity, so emission goes on until
    // stopSystem(). The constants below are positional, so a field added or moved here shifts the
    // values after it in each of them.
    float duration;
    CGPoint gravity;
    float speed, speedVar;
    float radialAccel, radialAccelVar;
    float tangentialAccel, tangentialAccelVar;
    // Degrees, anticlockwise from the x axis: 90 sends particles up, -90 down. A variance of 360
    // spreads them over the full circle.
    float angle, angleVar;
    // Position as fractions of the window plus an offset: (fx * W + dx, fy * H + dy).
    float positionFx, positionDx, positionFy, positionDy;
    // posVar x as a fraction of W plus an offset, y plain.
    float posVarFx, posVarDx, posVarY;
    float life, lifeVar;
    float startSize, startSizeVar;
    // 0: n / life; 1: n / duration; 2: a fixed rate.
    int rateKind;
    // Particles per second, read only when rateKind is 2; the presets of the other kinds leave it
    // 0.
    float fixedRate;
    ccColor4F startColor, startColorVar, endColor, endColorVar;
    bool additive;
};

// Without a shared director the size is zero, and positions shrink to their plain offsets: the
// fire then sits at (0, 60).
CGSize windowSize() {
    return CCDirector::hasSharedDirector() ? CCDirector::sharedDirector()->winSize() : CGSize{};
}

// Needs the particle count to be set already, because the emission rate is derived from it.
// Gravity mode is set before speed and the accelerations, whose setters stop the program in
// another mode.
void apply(CCParticleSystemQuad& system, const PresetValues& v) {
    system.setDuration(v.duration);
    system.setEmitterMode(kCCParticleModeGravity);
    system.setGravity(v.gravity);
    system.setSpeed(v.speed);
    system.setSpeedVar(v.speedVar);
    system.setRadialAccel(v.radialAccel);
    system.setRadialAccelVar(v.radialAccelVar);
    system.setTangentialAccel(v.tangentialAccel);
    system.setTangentialAccelVar(v.tangentialAccelVar);
    system.setAngle(v.angle);
    system.setAngleVar(v.angleVar);
    // On a 480 by 320 window the snow is centred at (240, 330), just above the top edge, and
    // spreads 240 to either side. The window is measured once, so a later change of size does not
    // move the emitter.
    const CGSize window = windowSize();
    system.setPosition(
        CGPoint{v.positionFx * window.width + v.positionDx, v.positionFy * window.height + v.positionDy});
    system.setPosVar(CGPoint{v.posVarFx * window.width + v.posVarDx, v.posVarY});
    system.setLife(v.life);
    system.setLifeVar(v.lifeVar);
    system.setStartSize(v.startSize);
    system.setStartSizeVar(v.startSizeVar);
    system.setEndSize(kCCParticleStartSizeEqualToEndSize);
    // Count over life replaces particles about as fast as they die, so the pool stays nearly full:
    // 250 / 3 gives the fire about 83 a second. Count over duration releases the pool within the
    // emission time: 700 / 0.1 gives the explosion 7000 a second. A fixed rate can leave most of
    // the pool idle: rain at 20 a second, living 4.5 seconds, keeps about 90 of 1000 alive.
    const float count = static_cast<float>(system.totalParticles());
    if (v.rateKind == 0)
        system.setEmissionRate(count / system.life());
    else if (v.rateKind == 1)
        system.setEmissionRate(count / system.duration());
    else
        system.setEmissionRate(v.fixedRate);
    system.setStartColor(v.startColor);
    system.setStartColorVar(v.startColorVar);
    system.setEndColor(v.endColor);
    system.setEndColorVar(v.endColorVar);
    // The texture goes in before the blend choice, because the non-additive case looks at the
    // texture's premultiplied alpha.
    system.setTexture(CCTextureCache::sharedTextureCache()->addImage("fire.png"));
    system.setBlendAdditive(v.additive);
}

constexpr ccColor4F kClear{0, 0, 0, 0};
// Under additive blending black adds no light, so particles ending on this colour fade out
// although their alpha is 1.
constexpr ccColor4F kBlack{0, 0, 0, 1};

// clang-format off
constexpr PresetValues kFireworks{-1, {0, -90}, 180, 50, 0, 0, 0, 0, 90, 20, 0.5f, 0, 0.5f, 0, 0, 0, 0, 3.5f, 1, 8, 2, 0, 0,
    {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.1f}, {0.1f, 0.1f, 0.1f, 0.2f}, {0.1f, 0.1f, 0.1f, 0.2f}, false};
constexpr PresetValues kFire{-1, {0, 0}, 60, 20, 0, 0, 0, 0, 90, 10, 0.5f, 0, 0, 60, 0, 40, 20, 3, 0.25f, 54, 10, 0, 0,
    {0.76f, 0.25f, 0.12f, 1}, kClear, kBlack, kClear, true};
constexpr PresetValues kSun{-1, {0, 0}, 20, 5, 0, 0, 0, 0, 90, 360, 0.5f, 0, 0.5f, 0, 0, 0, 0, 1, 0.5f, 30, 10, 0, 0,
    {0.76f, 0.25f, 0.12f, 1}, kClear, kBlack, kClear, true};
// The negative radial acceleration pulls particles back towards the emitter while the tangential
// one pushes them sideways, which bends their straight paths into a swirl.
constexpr PresetValues kGalaxy{-1, {0, 0}, 60, 10, -80, 0, 80, 0, 90, 360, 0.5f, 0, 0.5f, 0, 0, 0, 0, 4, 1, 37, 10, 0, 0,
    {0.12f, 0.25f, 0.76f, 1}, kClear, kBlack, kClear, true};
constexpr PresetValues kFlower{-1, {0, 0}, 80, 10, -60, 0, 15, 0, 90, 360, 0.5f, 0, 0.5f, 0, 0, 0, 0, 4, 1, 30, 10, 0, 0,
    {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.5f}, kBlack, kClear, true};
constexpr PresetValues kMeteor{-1, {-200, 200}, 15, 5, 0, 0, 0, 0, 90, 360, 0.5f, 0, 0.5f, 0, 0, 0, 0, 2, 1, 60, 10, 0, 0,
    {0.2f, 0.4f, 0.7f, 1}, {0, 0, 0.2f, 0.1f}, kBlack, kClear, true};
// Position, speed, angle, accelerations and life have no variance, so particles follow one another
// along a single path and differ only in colour.
constexpr PresetValues kSpiral{-1, {0, 0}, 150, 0, -380, 0, 45, 0, 90, 0, 0.5f, 0, 0.5f, 0, 0, 0, 0, 12, 0, 20, 0, 0, 0,
    {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0}, false};
constexpr PresetValues kExplosion{0.1f, {0, 0}, 70, 40, 0, 0, 0, 0, 90, 360, 0.5f, 0, 0.5f, 0, 0, 0, 0, 5, 2, 15, 10, 1, 0,
    {0.7f, 0.1f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 0}, false};
constexpr PresetValues kSmoke{-1, {0, 0}, 25, 10, 0, 0, 0, 0, 90, 5, 0.5f, 0, 0, 0, 0, 20, 0, 4, 1, 60, 10, 0, 0,
    {0.8f, 0.8f, 0.8f, 1}, {0.02f, 0.02f, 0.02f, 0}, kBlack, kClear, false};
// Ten a second, each living at most 60 seconds, is about 600 alive, which stays below the default
// count of 700.
constexpr PresetValues kSnow{-1, {0, -1}, 5, 1, 0, 1, 0, 1, -90, 5, 0.5f, 0, 1, 10, 0.5f, 0, 0, 45, 15, 10, 5, 2, 10,
    {1, 1, 1, 1}, kClear, {1, 1, 1, 0}, kClear, false};
constexpr PresetValues kRain{-1, {10, -10}, 130, 30, 0, 1, 0, 1, -90, 5, 0.5f, 0, 1, 0, 0.5f, 0, 0, 4.5f, 0, 4, 2, 2, 20,
    {0.7f, 0.8f, 1, 1}, kClear, {0.7f, 0.8f, 1, 0.5f}, kClear, false};
// clang-format on

const PresetValues& presetValues(const CCParticleFireworks*) {
    // The pointer only selects the overload by its static type and is not read, so these functions
    // need nothing from the object.
    return kFireworks;
}
const PresetValues& presetValues(const CCParticleFire*) {
    return kFire;
}
const PresetValues& presetValues(const CCParticleSun*) {
    return kSun;
}
const PresetValues& presetValues(const CCParticleGalaxy*) {
    return kGalaxy;
}
const PresetValues& presetValues(const CCParticleFlower*) {
    return kFlower;
}
const PresetValues& presetValues(const CCParticleMeteor*) {
    return kMeteor;
}
const PresetValues& presetValues(const CCParticleSpiral*) {
    return kSpiral;
}
const PresetValues& presetValues(const CCParticleExplosion*) {
    return kExplosion;
}
const PresetValues& presetValues(const CCParticleSmoke*) {
    return kSmoke;
}
const PresetValues& presetValues(const CCParticleSnow*) {
    return kSnow;
}
const PresetValues& presetValues(const CCParticleRain*) {
    return kRain;
}
} // namespace

// The count argument is unused here, since the class declaration has already stored it in
// kDefaultCount. A failed init() makes node() return null.
#define PELLO_DEFINE_PARTICLE_PRESET(Name, count)                                                            \
    Ref<Name> Name::node() {                                                                                 \
        auto system = makeRef<Name>();                                                                       \
        if (!system->init()) return nullptr;                                                                 \
        return ccAutoreleased(std::move(system));                                                            \
    }                                                                                                        \
    bool Name::init() {                                                                                      \
        return initWithTotalParticles(kDefaultCount);                                                        \
    }                                                                                                        \
    bool Name::initWithTotalParticles(uint32_t numberOfParticles) {                                          \
        if (!CCParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;                  \
        apply(*this, presetValues(this));                                                                    \
        return true;                                                                                         \
    }
// A preset added to the list also needs its own presetValues() overload above, or this expansion
// does not compile.
PELLO_PARTICLE_PRESETS(PELLO_DEFINE_PARTICLE_PRESET)
#undef PELLO_DEFINE_PARTICLE_PRESET

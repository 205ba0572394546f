/*
 * Runs the life of a particle pool: allocation, emission, motion and retirement. update() first
 * emits what the elapsed time allows through addParticle() and initParticle(), then ages and moves
 * the live particles, passing each to the renderer's updateQuadWithParticle(), and ends with
 * postStep(). Live particles fill slots 0 to particleCount_ - 1, and the rest of the code relies
 * on that. initParticle() turns base values and variances into per-second rates, so update() only
 * has to add them up. initWithTotalParticles() must succeed before anything is emitted.
 */
#include "orrery/extras/particles/CCParticleSystem.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "foundation/Random.h"
#include "orrery/support/CGPointExtension.h"
#include "orrery/support/ccMacros.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {
// random() scaled to [-1, 1): one fresh draw each time.
float randomMinus1To1() {
    // The factor is about 2 / 2^31: a draw of 0 gives -1 and a draw of 2^30 gives 0.
    return static_cast<float>(Random::random()) * 9.3132257e-10f - 1.0f;
}

// A base plus its variance can leave the colour range: 0.9 + 0.3 becomes 1.
float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
} // namespace

CCParticleSystem::CCParticleSystem() = default;
CCParticleSystem::~CCParticleSystem() = default;

bool CCParticleSystem::init() {
    assertionFailure(kCCParticleSystemSource, "CCParticleSystem: Init not supported.");
}

bool CCParticleSystem::initWithTotalParticles(uint32_t numberOfParticles) {
    // The nothrow form reports failure as null, which the check below turns into a false return.
    // The trailing parentheses zero the plain fields, and a count of 0 still gives a valid, empty
    // pool.
    particles_.reset(new (std::nothrow) sCCParticle[numberOfParticles]());
    if (!particles_) {
        orreryLog(LogLevel::Error, "Particle system: not enough memory");
        return false;
    }
    capacity_ = numberOfParticles;
    totalParticles_ = numberOfParticles;
    particleCount_ = 0;
    active_ = true;
    // setTexture() compares against exactly this pair to tell whether the blend function is still
    // the default.
    blendFunc_ = {CC_BLEND_SRC, CC_BLEND_DST};
    positionType_ = kCCPositionTypeFree;
    emitterMode_ = kCCParticleModeGravity;
    autoRemoveOnFinish_ = false;
    scheduleUpdateWithPriority(1);
    return true;
}

// Changes only the limit: the pool is not reallocated, and particles above a lowered limit live
// out their time.
void CCParticleSystem::setTotalParticles(uint32_t v) {
    if (v > capacity_) {
        orreryLog(LogLevel::Warning, "Particle system: %u particles asked for, the pool holds %u", v,
                  capacity_);
        v = capacity_;
    }
    totalParticles_ = v;
}

bool CCParticleSystem::addParticle() {
    // A lowered limit can leave more particles alive than it allows: none is added then.
    if (particleCount_ >= totalParticles_) return false;
    // Fills the first slot after the live ones; the count is raised afterwards, which makes the
    // particle part of the live range.
    initParticle(&particles_[particleCount_]);
    ++particleCount_;
    return true;
}

void CCParticleSystem::initParticle(sCCParticle* p) {
    // A variance larger than the base could make this negative, so it stops at 0. The divisions by
    // lifeLeft below then give no usable rates, but update() retires such a particle before
    // applying them.
    p->lifeLeft = std::max(0.0f, life_ + lifeVar_ * randomMinus1To1());
    p->position.x = sourcePosition_.x + posVar_.x * randomMinus1To1();
    p->position.y = sourcePosition_.y + posVar_.y * randomMinus1To1();

    ccColor4F start;
    start.r = clamp01(startColor_.r + startColorVar_.r * randomMinus1To1());
    start.g = clamp01(startColor_.g + startColorVar_.g * randomMinus1To1());
    start.b = clamp01(startColor_.b + startColorVar_.b * randomMinus1To1());
    start.a = clamp01(startColor_.a + startColorVar_.a * randomMinus1To1());
    ccColor4F end;
    end.r = clamp01(endColor_.r + endColorVar_.r * randomMinus1To1());
    end.g = clamp01(endColor_.g + endColorVar_.g * randomMinus1To1());
    end.b = clamp01(endColor_.b + endColorVar_.b * randomMinus1To1());
    end.a = clamp01(endColor_.a + endColorVar_.a * randomMinus1To1());
    // Colours change linearly: red going from 1 to 0 over 4 seconds gets -0.25 a second.
    p->color = start;
    p->colorPerSecond = {(end.r - start.r) / p->lifeLeft, (end.g - start.g) / p->lifeLeft,
                         (end.b - start.b) / p->lifeLeft, (end.a - start.a) / p->lifeLeft};

    float startSize = std::max(0.0f, startSize_ + startSizeVar_ * randomMinus1To1());
    p->size = startSize;
    // An exact comparison with the sentinel -1, made before the floor at 0 could turn it into a
    // real end size of 0.
    if (endSize_ == kCCParticleStartSizeEqualToEndSize) {
        p->sizePerSecond = 0;
    } else {
        float endSize = std::max(0.0f, endSize_ + endSizeVar_ * randomMinus1To1());
        p->sizePerSecond = (endSize - startSize) / p->lifeLeft;
    }

    float startAngle = startSpin_ + startSpinVar_ * randomMinus1To1();
    float endAngle = endSpin_ + endSpinVar_ * randomMinus1To1();
    p->rotation = startAngle;
    p->rotationPerSecond = (endAngle - startAngle) / p->lifeLeft;

    // Remembers where the emitter was, in world space or in the parent's space, so that update()
    // can cancel its later movement. The grouped type stores nothing, since its particles move
    // with the emitter.
    if (positionType_ == kCCPositionTypeFree)
        p->originAtBirth = convertToWorldSpace(CGPoint{0, 0});
    else if (positionType_ == kCCPositionTypeRelative)
        p->originAtBirth = position_;

    // One angle serves both modes: the direction of flight in gravity mode, the starting place on
    // the circle in radius mode.
    float direction = CC_DEGREES_TO_RADIANS(angle_ + angleVar_ * randomMinus1To1());
    if (emitterMode_ == kCCParticleModeGravity) {
        float s = modeA_.speed + modeA_.speedVar * randomMinus1To1();
        p->modeA.velocity = {std::cos(direction) * s, std::sin(direction) * s};
        p->modeA.radialAccel = modeA_.radialAccel + modeA_.radialAccelVar * randomMinus1To1();
        p->modeA.tangentialAccel = modeA_.tangentialAccel + modeA_.tangentialAccelVar * randomMinus1To1();
    } else {
        float startRadius = modeB_.startRadius + modeB_.startRadiusVar * randomMinus1To1();
        // Drawn whether or not it is used, so the draws per particle never depend on endRadius.
        float endRadiusTerm = randomMinus1To1();
        p->modeB.radius = startRadius;
        if (modeB_.endRadius == kCCParticleStartRadiusEqualToEndRadius)
            p->modeB.radiusPerSecond = 0;
        else
            p->modeB.radiusPerSecond =
                ((modeB_.endRadius + modeB_.endRadiusVar * endRadiusTerm) - startRadius) / p->lifeLeft;
        p->modeB.angle = direction;
        p->modeB.angularSpeed =
            CC_DEGREES_TO_RADIANS(modeB_.rotatePerSecond + modeB_.rotatePerSecondVar * randomMinus1To1());
    }
}

// Ends emission only; live particles go on moving until they die. Clearing the counter drops the
// time saved up for further particles.
void CCParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

// Restarts emission and marks the live particles as spent. They keep their slots until the next
// update() retires them, so a full pool gets new particles only in the update after that.
void CCParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    for (uint32_t i = 0; i < particleCount_; ++i)
        particles_[i].lifeLeft = 0;
}

// Must use the same space as originAtBirth in initParticle(), because update() subtracts one from
// the other.
CGPoint CCParticleSystem::referencePoint() {
    if (positionType_ == kCCPositionTypeFree) return convertToWorldSpace(CGPoint{0, 0});
    if (positionType_ == kCCPositionTypeRelative) return position_;
    return CGPoint{0, 0};
}

void CCParticleSystem::update(float dt) {
    // A rate of 0 would divide by zero below. It also keeps elapsed_ from advancing, so a finite
    // duration does not run out meanwhile.
    if (active_ && emissionRate_ != 0) {
        // Seconds per particle. At 50 a second this is 0.02: a step of 0.05 emits two particles
        // and carries about 0.01 over to the next update. While the pool is full, the time stays
        // in the counter.
        float rate = 1.0f / emissionRate_;
        emitCounter_ += dt;
        while (particleCount_ < totalParticles_ && emitCounter_ > rate) {
            addParticle();
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        // Checked after emission, so even a duration shorter than one step emits its share of that
        // step.
        if (duration_ != kCCParticleDurationInfinity && duration_ < elapsed_) stopSystem();
    }

    particleIdx_ = 0;
    const CGPoint current = referencePoint();
    const bool relative = positionType_ == kCCPositionTypeFree || positionType_ == kCCPositionTypeRelative;
    // Particles emitted above are included, so they already age and move by the full dt in this
    // update.
    while (particleIdx_ < particleCount_) {
        sCCParticle* p = &particles_[particleIdx_];
        p->lifeLeft -= dt;
        if (p->lifeLeft > 0) {
            if (emitterMode_ == kCCParticleModeGravity) {
                CGPoint radial{0, 0};
                // At the emitter's origin there is no outward direction, and a zero vector cannot
                // be normalised, so both accelerations stay zero there.
                if (p->position.x != 0 || p->position.y != 0) radial = ccpNormalize(p->position);
                // The radial direction turned 90 degrees anticlockwise: (1, 0) becomes (0, 1).
                CGPoint tangential{-radial.y, radial.x};
                CGPoint acceleration = ccpAdd(ccpAdd(ccpMult(radial, p->modeA.radialAccel),
                                                     ccpMult(tangential, p->modeA.tangentialAccel)),
                                              modeA_.gravity);
                // Velocity is updated first and the new value moves the particle: at 180 upwards
                // with gravity -90 and a step of 0.1, velocity becomes 171 and the particle rises
                // 17.1.
                p->modeA.velocity = ccpAdd(p->modeA.velocity, ccpMult(acceleration, dt));
                p->position = ccpAdd(p->position, ccpMult(p->modeA.velocity, dt));
            } else {
                p->modeB.angle += p->modeB.angularSpeed * dt;
                p->modeB.radius += p->modeB.radiusPerSecond * dt;
                // The position is recomputed from angle and radius, so the source position and its
                // variance have no effect in this mode. Angle 0 with radius 10 gives (-10, 0), the
                // side opposite to the angle.
                p->position = {-std::cos(p->modeB.angle) * p->modeB.radius,
                               -std::sin(p->modeB.angle) * p->modeB.radius};
            }
            p->color.r += p->colorPerSecond.r * dt;
            p->color.g += p->colorPerSecond.g * dt;
            p->color.b += p->colorPerSecond.b * dt;
            p->color.a += p->colorPerSecond.a * dt;
            p->size = std::max(0.0f, p->size + p->sizePerSecond * dt);
            p->rotation += p->rotationPerSecond * dt;

            CGPoint drawAt = p->position;
            // Takes back the emitter's movement since birth. If it went from x 100 to 130, a
            // particle at local x 5 is drawn at -25, which is still 105 outside.
            if (relative) drawAt = ccpSub(p->position, ccpSub(current, p->originAtBirth));
            // Called before particleIdx_ advances, so a renderer can use particleIdx_ as the
            // particle's slot.
            updateQuadWithParticle(p, drawAt);
            ++particleIdx_;
        } else {
            // The last live particle fills the gap and the index stays put, so the moved one is
            // handled next in this same pass. The order of particles is therefore not kept.
            if (particleIdx_ != particleCount_ - 1) particles_[particleIdx_] = particles_[particleCount_ - 1];
            --particleCount_;
            // Reached only when a particle dies, so an emitter that has not emitted anything yet
            // is not removed.
            if (particleCount_ == 0 && autoRemoveOnFinish_) {
                unscheduleUpdate();
                // The parent may hold the last reference: nothing of this object is touched after.
                if (parent_) parent_->removeChild(this, true);
                return;
            }
        }
    }
    postStep();
}

// Switches to plain alpha blending only if the blend function is still the default pair and the
// texture is not premultiplied; a pair chosen by the caller is kept. Null clears the texture and
// leaves the blending alone.
void CCParticleSystem::setTexture(CCTexture2D* texture) {
    texture_ = texture;
    if (texture && !texture->hasPremultipliedAlpha() && blendFunc_.src == CC_BLEND_SRC &&
        blendFunc_.dst == CC_BLEND_DST) {
        blendFunc_ = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    }
}

// Derived from the blend pair rather than stored, so setBlendFunc() changes the answer as well.
bool CCParticleSystem::blendAdditive() const {
    return blendFunc_.src == GL_SRC_ALPHA && blendFunc_.dst == GL_ONE;
}

// Turning additive off picks the pair that suits the current texture. With no texture it is the
// default pair, which setTexture() can still adjust.
void CCParticleSystem::setBlendAdditive(bool additive) {
    if (additive)
        blendFunc_ = {GL_SRC_ALPHA, GL_ONE};
    else if (texture_ && !texture_->hasPremultipliedAlpha())
        blendFunc_ = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    else
        blendFunc_ = {CC_BLEND_SRC, CC_BLEND_DST};
}

// Guards the gravity parameters, so setEmitterMode() has to come before their getters and setters.
void CCParticleSystem::requireGravity() const {
    PELLO_ASSERT(emitterMode_ == kCCParticleModeGravity, kCCParticleSystemSource,
                 "Particle Mode should be Gravity");
}

void CCParticleSystem::requireRadius() const {
    PELLO_ASSERT(emitterMode_ == kCCParticleModeRadius, kCCParticleSystemSource,
                 "Particle Mode should be Radius");
}

// Getter and setter share the mode check, so even reading a parameter of the other mode stops the
// program.
#define PELLO_PARTICLE_MODE_PROPERTY(Type, getter, setter, check, field)                                     \
    Type CCParticleSystem::getter() const {                                                                  \
        check();                                                                                             \
        return field;                                                                                        \
    }                                                                                                        \
    void CCParticleSystem::setter(Type v) {                                                                  \
        check();                                                                                             \
        field = v;                                                                                           \
    }

// Each mode has its own storage, so switching modes keeps the other mode's values for a later
// switch back.
PELLO_PARTICLE_MODE_PROPERTY(CGPoint, gravity, setGravity, requireGravity, modeA_.gravity)
PELLO_PARTICLE_MODE_PROPERTY(float, speed, setSpeed, requireGravity, modeA_.speed)
PELLO_PARTICLE_MODE_PROPERTY(float, speedVar, setSpeedVar, requireGravity, modeA_.speedVar)
PELLO_PARTICLE_MODE_PROPERTY(float, tangentialAccel, setTangentialAccel, requireGravity,
                             modeA_.tangentialAccel)
PELLO_PARTICLE_MODE_PROPERTY(float, tangentialAccelVar, setTangentialAccelVar, requireGravity,
                             modeA_.tangentialAccelVar)
PELLO_PARTICLE_MODE_PROPERTY(float, radialAccel, setRadialAccel, requireGravity, modeA_.radialAccel)
PELLO_PARTICLE_MODE_PROPERTY(float, radialAccelVar, setRadialAccelVar, requireGravity, modeA_.radialAccelVar)
PELLO_PARTICLE_MODE_PROPERTY(float, startRadius, setStartRadius, requireRadius, modeB_.startRadius)
PELLO_PARTICLE_MODE_PROPERTY(float, startRadiusVar, setStartRadiusVar, requireRadius, modeB_.startRadiusVar)
PELLO_PARTICLE_MODE_PROPERTY(float, endRadius, setEndRadius, requireRadius, modeB_.endRadius)
PELLO_PARTICLE_MODE_PROPERTY(float, endRadiusVar, setEndRadiusVar, requireRadius, modeB_.endRadiusVar)
PELLO_PARTICLE_MODE_PROPERTY(float, rotatePerSecond, setRotatePerSecond, requireRadius,
                             modeB_.rotatePerSecond)
PELLO_PARTICLE_MODE_PROPERTY(float, rotatePerSecondVar, setRotatePerSecondVar, requireRadius,
                             modeB_.rotatePerSecondVar)

#undef PELLO_PARTICLE_MODE_PROPERTY

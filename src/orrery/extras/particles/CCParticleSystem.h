#pragma once
// A node that emits, moves and retires a bounded pool of particles. It draws nothing itself: its
// renderers (CCParticleSystemQuad, CCParticleSystemPoint) turn each live particle into geometry
// through updateQuadWithParticle and upload it in postStep. The pool is allocated once; live
// particles stay packed at its front, a dead one being replaced by the last live one.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/support/ccTypes.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTexture2D.h"

#include <cstdint>
#include <memory>
#include <string>

class Dictionary;

inline constexpr const char* kCCParticleSystemSource = "libs/Orrery/CCParticleSystem";

// Emitter modes.
inline constexpr int32_t kCCParticleModeGravity = 0;
inline constexpr int32_t kCCParticleModeRadius = 1;
// Position types: how particles in flight react when the emitter moves.
inline constexpr int32_t kCCPositionTypeFree = 0;     // world
inline constexpr int32_t kCCPositionTypeRelative = 1; // parent
inline constexpr int32_t kCCPositionTypeGrouped = 2;  // attached
// A duration, end size or end radius of exactly this value means "for ever" / "keep the start".
inline constexpr float kCCParticleDurationInfinity = -1;
inline constexpr float kCCParticleStartSizeEqualToEndSize = -1;
inline constexpr float kCCParticleStartRadiusEqualToEndRadius = -1;

struct sCCParticle {
    CGPoint position;
    CGPoint originAtBirth;
    ccColor4F color;
    ccColor4F colorPerSecond;
    float size = 0;
    float sizePerSecond = 0;
    float rotation = 0;
    float rotationPerSecond = 0;
    float lifeLeft = 0;
    // Gravity mode.
    struct {
        CGPoint velocity;
        float radialAccel = 0;
        float tangentialAccel = 0;
    } modeA;
    // Radius mode.
    struct {
        float angle = 0;
        float angularSpeed = 0;
        float radius = 0;
        float radiusPerSecond = 0;
    } modeB;
};

class CCParticleSystem : public CCNode, public CCTextureProtocol {
  public:
    // Read from a description file through the receiving class (a renderer, as a rule).
    template <class T> static Ref<T> particleWithFile(const std::string& path) {
        auto system = makeRef<T>();
        if (!system->initWithFile(path)) return nullptr;
        return ccAutoreleased(std::move(system));
    }

    CCParticleSystem();
    ~CCParticleSystem() override;

    // Stops the program: an emitter needs its particle count.
    virtual bool init();
    virtual bool initWithTotalParticles(uint32_t numberOfParticles);
    // Description files (CCParticleSystemFile.cpp). False, with a log line, for a file or
    // dictionary that cannot make an emitter.
    bool initWithFile(const std::string& path);
    bool initWithDictionary(const Dictionary& dictionary);

    bool addParticle();
    void initParticle(sCCParticle* particle);
    bool isFull() const { return particleCount_ == totalParticles_; }
    void stopSystem();
    void resetSystem();
    void update(float dt) override;

    // The renderer's hooks: one call per live particle with its drawing position, then one at
    // the end of an update that ran to completion.
    virtual void updateQuadWithParticle(sCCParticle* particle, CGPoint newPosition) {}
    virtual void postStep() {}

    CCTexture2D* texture() const override { return texture_.get(); }
    void setTexture(CCTexture2D* texture) override;
    ccBlendFunc blendFunc() const override { return blendFunc_; }
    void setBlendFunc(ccBlendFunc blendFunc) override { blendFunc_ = blendFunc; }
    bool blendAdditive() const;
    void setBlendAdditive(bool additive);

    bool active() const { return active_; }
    uint32_t particleCount() const { return particleCount_; }
    // The pool's size, fixed at initialisation; totalParticles never exceeds it.
    uint32_t capacity() const { return capacity_; }
    uint32_t particleIdx() const { return particleIdx_; }
    float elapsed() const { return elapsed_; }
    float emitCounter() const { return emitCounter_; }
    const sCCParticle* particles() const { return particles_.get(); }
    sCCParticle* particles() { return particles_.get(); }

    float duration() const { return duration_; }
    void setDuration(float v) { duration_ = v; }
    CGPoint sourcePosition() const { return sourcePosition_; }
    void setSourcePosition(CGPoint v) { sourcePosition_ = v; }
    CGPoint posVar() const { return posVar_; }
    void setPosVar(CGPoint v) { posVar_ = v; }
    float life() const { return life_; }
    void setLife(float v) { life_ = v; }
    float lifeVar() const { return lifeVar_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    float angle() const { return angle_; }
    void setAngle(float v) { angle_ = v; }
    float angleVar() const { return angleVar_; }
    void setAngleVar(float v) { angleVar_ = v; }
    float startSize() const { return startSize_; }
    virtual void setStartSize(float v) { startSize_ = v; }
    float startSizeVar() const { return startSizeVar_; }
    void setStartSizeVar(float v) { startSizeVar_ = v; }
    float endSize() const { return endSize_; }
    virtual void setEndSize(float v) { endSize_ = v; }
    float endSizeVar() const { return endSizeVar_; }
    void setEndSizeVar(float v) { endSizeVar_ = v; }
    ccColor4F startColor() const { return startColor_; }
    void setStartColor(ccColor4F v) { startColor_ = v; }
    ccColor4F startColorVar() const { return startColorVar_; }
    void setStartColorVar(ccColor4F v) { startColorVar_ = v; }
    ccColor4F endColor() const { return endColor_; }
    void setEndColor(ccColor4F v) { endColor_ = v; }
    ccColor4F endColorVar() const { return endColorVar_; }
    void setEndColorVar(ccColor4F v) { endColorVar_ = v; }
    float startSpin() const { return startSpin_; }
    virtual void setStartSpin(float v) { startSpin_ = v; }
    float startSpinVar() const { return startSpinVar_; }
    virtual void setStartSpinVar(float v) { startSpinVar_ = v; }
    float endSpin() const { return endSpin_; }
    virtual void setEndSpin(float v) { endSpin_ = v; }
    float endSpinVar() const { return endSpinVar_; }
    virtual void setEndSpinVar(float v) { endSpinVar_ = v; }
    float emissionRate() const { return emissionRate_; }
    void setEmissionRate(float v) { emissionRate_ = v; }
    uint32_t totalParticles() const { return totalParticles_; }
    // The emission limit; a value above the pool's capacity is clamped to it (logged), since the
    // pool and the renderers' buffers cannot hold more.
    void setTotalParticles(uint32_t v);
    int32_t positionType() const { return positionType_; }
    void setPositionType(int32_t v) { positionType_ = v; }
    bool autoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setAutoRemoveOnFinish(bool v) { autoRemoveOnFinish_ = v; }
    int32_t emitterMode() const { return emitterMode_; }
    void setEmitterMode(int32_t v) { emitterMode_ = v; }

    // Gravity mode only (the program stops on the wrong mode).
    CGPoint gravity() const;
    void setGravity(CGPoint v);
    float speed() const;
    void setSpeed(float v);
    float speedVar() const;
    void setSpeedVar(float v);
    float tangentialAccel() const;
    void setTangentialAccel(float v);
    float tangentialAccelVar() const;
    void setTangentialAccelVar(float v);
    float radialAccel() const;
    void setRadialAccel(float v);
    float radialAccelVar() const;
    void setRadialAccelVar(float v);
    // Radius mode only.
    float startRadius() const;
    void setStartRadius(float v);
    float startRadiusVar() const;
    void setStartRadiusVar(float v);
    float endRadius() const;
    void setEndRadius(float v);
    float endRadiusVar() const;
    void setEndRadiusVar(float v);
    float rotatePerSecond() const;
    void setRotatePerSecond(float v);
    float rotatePerSecondVar() const;
    void setRotatePerSecondVar(float v);

  protected:
    struct GravityParameters {
        CGPoint gravity;
        float speed = 0, speedVar = 0;
        float tangentialAccel = 0, tangentialAccelVar = 0;
        float radialAccel = 0, radialAccelVar = 0;
    };
    struct RadiusParameters {
        float startRadius = 0, startRadiusVar = 0;
        float endRadius = 0, endRadiusVar = 0;
        float rotatePerSecond = 0, rotatePerSecondVar = 0;
    };

    void requireGravity() const;
    void requireRadius() const;
    CGPoint referencePoint();

    bool active_ = false;
    float duration_ = 0;
    float elapsed_ = 0;
    CGPoint sourcePosition_;
    CGPoint posVar_;
    float angle_ = 0, angleVar_ = 0;
    int32_t emitterMode_ = kCCParticleModeGravity;
    GravityParameters modeA_;
    RadiusParameters modeB_;
    float startSize_ = 0, startSizeVar_ = 0;
    float endSize_ = 0, endSizeVar_ = 0;
    float life_ = 0, lifeVar_ = 0;
    ccColor4F startColor_, startColorVar_, endColor_, endColorVar_;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    std::unique_ptr<sCCParticle[]> particles_;
    uint32_t capacity_ = 0;
    uint32_t totalParticles_ = 0;
    uint32_t particleCount_ = 0;
    float emissionRate_ = 0;
    float emitCounter_ = 0;
    Ref<CCTexture2D> texture_;
    ccBlendFunc blendFunc_;
    int32_t positionType_ = kCCPositionTypeFree;
    bool autoRemoveOnFinish_ = false;
    uint32_t particleIdx_ = 0;

  private:
    bool loadTextureFromDictionary(const Dictionary& dictionary);
};

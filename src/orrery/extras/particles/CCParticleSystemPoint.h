#pragma once
// The particle renderer that draws each particle as one point sprite: unrotated, at most 64
// units across. One entry per pool slot, uploaded once a frame, one draw per emitter.
#include "orrery/extras/particles/CCParticleSystem.h"

#include <GLES/gl.h>

#include <memory>

class CCParticleSystemPoint : public CCParticleSystem {
  public:
    CCParticleSystemPoint() = default;
    ~CCParticleSystemPoint() override;

    bool initWithTotalParticles(uint32_t numberOfParticles) override;

    void updateQuadWithParticle(sCCParticle* particle, CGPoint newPosition) override;
    void postStep() override;
    void draw() override;

    // Points never turn: any spin but 0 stops the program.
    void setStartSpin(float v) override;
    void setStartSpinVar(float v) override;
    void setEndSpin(float v) override;
    void setEndSpinVar(float v) override;
    // 0 to 64 only; the end size may also be -1 (keep the start size).
    void setStartSize(float v) override;
    void setEndSize(float v) override;

    const ccPointSprite* vertices() const { return vertices_.get(); }

  private:
    std::unique_ptr<ccPointSprite[]> vertices_;
    GLuint verticesID_ = 0;
};

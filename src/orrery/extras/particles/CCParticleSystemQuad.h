#pragma once
// The particle renderer that draws each particle as a textured, coloured, rotated square: one
// quad per pool slot written in place while the emitter advances, the live prefix uploaded once a
// frame into a vertex buffer, one indexed draw per emitter.
#include "orrery/extras/particles/CCParticleSystem.h"

#include <GLES/gl.h>

#include <cstdint>
#include <memory>

class CCSpriteFrame;

// 16-bit indices address at most this many quads.
inline constexpr uint32_t kCCParticleQuadMostParticles = 16384;

class CCParticleSystemQuad : public CCParticleSystem {
  public:
    CCParticleSystemQuad() = default;
    ~CCParticleSystemQuad() override;

    // More than kCCParticleQuadMostParticles is refused (logged), since the indices cannot
    // address them.
    bool initWithTotalParticles(uint32_t numberOfParticles) override;

    void initTexCoordsWithRect(CGRect pointRect);
    void setTexture(CCTexture2D* texture, CGRect rect);
    void setTexture(CCTexture2D* texture) override;
    void setDisplayFrame(CCSpriteFrame* frame);
    void initIndices();

    void updateQuadWithParticle(sCCParticle* particle, CGPoint newPosition) override;
    void postStep() override;
    void draw() override;

    const ccV2F_C4B_T2F_Quad* quads() const { return quads_.get(); }
    const GLushort* indices() const { return indices_.get(); }
    GLuint quadsID() const { return quadsID_; }

  private:
    std::unique_ptr<ccV2F_C4B_T2F_Quad[]> quads_;
    std::unique_ptr<GLushort[]> indices_;
    GLuint quadsID_ = 0;
};

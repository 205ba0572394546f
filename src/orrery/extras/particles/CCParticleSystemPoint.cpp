/*
 * Keeps a client-side array of point sprites in step with the particle pool and draws it through
 * an OpenGL ES 1 vertex buffer. initWithTotalParticles allocates both at full pool size and must
 * succeed before the other drawing methods run. updateQuadWithParticle then fills the entry at
 * particleIdx_, postStep copies the live prefix into the buffer, and draw reads from the buffer
 * alone. An entry changed after postStep is therefore not seen until the next upload. The setters
 * stop the program on values that a point sprite cannot show.
 */
#include "orrery/extras/particles/CCParticleSystemPoint.h"
#include "orrery/director/CCFrameDamage.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"

#include <GLES/glext.h>

#include <new>

namespace {
// Truncates, so 0.5 gives 127 and 1.0 gives 255. The step through int32_t makes values outside 0
// to 1 wrap instead of being an undefined float conversion: 1.1 becomes 280, whose low 8 bits are
// 24.
GLubyte colorByte(float component) {
    return static_cast<GLubyte>(static_cast<int32_t>(component * 255));
}
} // namespace

CCParticleSystemPoint::~CCParticleSystemPoint() {
    if (verticesID_) glDeleteBuffers(1, &verticesID_);
}

bool CCParticleSystemPoint::initWithTotalParticles(uint32_t numberOfParticles) {
    if (!CCParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    // The nothrow form yields null on exhaustion, which lets the failure be logged and returned as
    // false instead of thrown.
    vertices_.reset(new (std::nothrow) ccPointSprite[totalParticles_]);
    if (!vertices_) {
        orreryLog(LogLevel::Error, "Particle system: not enough memory");
        return false;
    }
    glGenBuffers(1, &verticesID_);
    glBindBuffer(GL_ARRAY_BUFFER, verticesID_);
    // Sizes the buffer for the whole pool once, so postStep can overwrite a prefix without
    // reallocating storage.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(ccPointSprite) * totalParticles_), vertices_.get(),
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

void CCParticleSystemPoint::updateQuadWithParticle(sCCParticle* p, CGPoint newPosition) {
    // particleIdx_ picks the slot, so it has to be below totalParticles_ when this is called.
    ccPointSprite& vertex = vertices_[particleIdx_];
    vertex.pos = {newPosition.x, newPosition.y};
    vertex.size = p->size;
    vertex.color = {colorByte(p->color.r), colorByte(p->color.g), colorByte(p->color.b),
                    colorByte(p->color.a)};
}

void CCParticleSystemPoint::postStep() {
    glBindBuffer(GL_ARRAY_BUFFER, verticesID_);
    // Uploads particleCount_ entries from the front, while draw issues particleIdx_ points; the
    // two must agree for the points drawn to be this frame's.
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(sizeof(ccPointSprite) * particleCount_), vertices_.get());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void CCParticleSystemPoint::draw() {
    CCParticleSystem::draw();
    // Leaves before any GL state of this method is touched, so there is nothing to restore.
    if (particleIdx_ == 0) return;
    // With GL_COORD_REPLACE_OES the hardware generates texture coordinates across each point, so
    // the coordinate array has no data here. It is enabled again at the end for the drawing that
    // follows.
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_->name() : 0);
    glEnable(GL_POINT_SPRITE_OES);
    glTexEnvi(GL_POINT_SPRITE_OES, GL_COORD_REPLACE_OES, GL_TRUE);
    glBindBuffer(GL_ARRAY_BUFFER, verticesID_);
    constexpr GLsizei kStride = sizeof(ccPointSprite);
    // While a buffer is bound, the pointer arguments are byte offsets into it, which is why field
    // offsets are cast to pointers.
    glVertexPointer(2, GL_FLOAT, kStride, reinterpret_cast<const GLvoid*>(offsetof(ccPointSprite, pos)));
    glColorPointer(4, GL_UNSIGNED_BYTE, kStride,
                   reinterpret_cast<const GLvoid*>(offsetof(ccPointSprite, color)));
    glEnableClientState(GL_POINT_SIZE_ARRAY_OES);
    glPointSizePointerOES(GL_FLOAT, kStride, reinterpret_cast<const GLvoid*>(offsetof(ccPointSprite, size)));
    const bool newBlend = blendFunc_.src != CC_BLEND_SRC || blendFunc_.dst != CC_BLEND_DST;
    if (newBlend) glBlendFunc(blendFunc_.src, blendFunc_.dst);
    ccDrawArrays(GL_POINTS, 0, GLsizei(particleIdx_));
    if (newBlend) glBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisableClientState(GL_POINT_SIZE_ARRAY_OES);
    glDisable(GL_POINT_SPRITE_OES);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

void CCParticleSystemPoint::setStartSpin(float v) {
    PELLO_ASSERT(v == 0, kCCParticleSystemSource, "PointParticleSystem doesn't support spinning");
    CCParticleSystem::setStartSpin(v);
}
void CCParticleSystemPoint::setStartSpinVar(float v) {
    PELLO_ASSERT(v == 0, kCCParticleSystemSource, "PointParticleSystem doesn't support spinning");
    CCParticleSystem::setStartSpinVar(v);
}
void CCParticleSystemPoint::setEndSpin(float v) {
    PELLO_ASSERT(v == 0, kCCParticleSystemSource, "PointParticleSystem doesn't support spinning");
    CCParticleSystem::setEndSpin(v);
}
void CCParticleSystemPoint::setEndSpinVar(float v) {
    PELLO_ASSERT(v == 0, kCCParticleSystemSource, "PointParticleSystem doesn't support spinning");
    CCParticleSystem::setEndSpinVar(v);
}
void CCParticleSystemPoint::setStartSize(float v) {
    PELLO_ASSERT(v >= 0 && v <= 64, kCCParticleSystemSource,
                 "PointParticleSystem only supports 0 <= size <= 64");
    CCParticleSystem::setStartSize(v);
}
void CCParticleSystemPoint::setEndSize(float v) {
    // The marker for "same as the start size" is negative and would fail the range test, so it is
    // accepted by name first.
    PELLO_ASSERT(v == kCCParticleStartSizeEqualToEndSize || (v >= 0 && v <= 64), kCCParticleSystemSource,
                 "PointParticleSystem only supports 0 <= size <= 64");
    CCParticleSystem::setEndSize(v);
}

/*
 * Turns each live particle into four vertices and draws them all as indexed triangles.
 * initWithTotalParticles allocates the quads and indices, fills in the parts that do not change
 * from frame to frame, and creates the vertex buffer. After that, updateQuadWithParticle rewrites
 * only colours and positions, postStep uploads the live prefix, and draw reads vertices from the
 * buffer and indices from client memory. Texture coordinates are written separately, whenever a
 * texture is set, and reach the buffer with the next postStep.
 */
#include "orrery/extras/particles/CCParticleSystemQuad.h"
#include "orrery/director/CCFrameDamage.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/support/ccMacros.h"

#include <cmath>
#include <new>

namespace {
// A colour component in [0, 1] as a byte: truncated toward zero, low 8 bits kept.
GLubyte quadColorByte(float component) {
    // For example 0.5 gives 127, and 1.1 gives 280, which is kept as 24.
    return static_cast<GLubyte>(static_cast<int32_t>(component * 255));
}
} // namespace

CCParticleSystemQuad::~CCParticleSystemQuad() {
    if (quadsID_) glDeleteBuffers(1, &quadsID_);
}

bool CCParticleSystemQuad::initWithTotalParticles(uint32_t numberOfParticles) {
    // Tested before the base class sets anything up, so a refused count allocates nothing.
    if (numberOfParticles > kCCParticleQuadMostParticles) {
        orreryLog(LogLevel::Error, "Particle system: %u quad particles asked for, at most %u can be drawn",
                  numberOfParticles, kCCParticleQuadMostParticles);
        return false;
    }
    if (!CCParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    // The trailing parentheses zero the quads, so slots that have not been written yet hold no
    // stray values when the whole array is uploaded below.
    quads_.reset(new (std::nothrow) ccV2F_C4B_T2F_Quad[totalParticles_]());
    indices_.reset(new (std::nothrow) GLushort[std::size_t(totalParticles_) * 6]());
    if (!quads_ || !indices_) {
        orreryLog(LogLevel::Error, "Particle system: not enough memory");
        // Both arrays are dropped even if only one allocation failed. setTexture takes a non-null
        // quads_ as the sign that the quads can be written.
        quads_.reset();
        indices_.reset();
        return false;
    }
    CCTexture2D* current = texture();
    initTexCoordsWithRect(CGRectMake(0, 0, current ? float(current->pixelsWide()) : 0,
                                     current ? float(current->pixelsHigh()) : 0));
    initIndices();
    glGenBuffers(1, &quadsID_);
    glBindBuffer(GL_ARRAY_BUFFER, quadsID_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(ccV2F_C4B_T2F_Quad) * totalParticles_), quads_.get(),
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

// Converts a rectangle in texture pixels to fractions of the full texture size. In a 128 by 64
// texture, a rectangle at (32, 0) of 32 by 32 gives left 0.25, right 0.5, top 0 and bottom 0.5.
// The vertical coordinate grows downwards in the image, so the lower corners take the larger
// value.
void CCParticleSystemQuad::initTexCoordsWithRect(CGRect pointRect) {
    CCTexture2D* current = texture();
    // Without a texture the coordinates stay 0: they are replaced when a texture is set.
    float wide = current ? float(current->pixelsWide()) : 0;
    float high = current ? float(current->pixelsHigh()) : 0;
    float left = 0, right = 0, top = 0, bottom = 0;
    if (wide > 0 && high > 0) {
        left = pointRect.origin.x / wide;
        right = left + pointRect.size.width / wide;
        top = pointRect.origin.y / high;
        bottom = top + pointRect.size.height / high;
    }
    // Covers every slot, live or not, because particles born later reuse these coordinates without
    // setting them. capacity_ must not exceed the totalParticles_ the array was allocated with.
    for (uint32_t i = 0; i < capacity_; ++i) {
        ccV2F_C4B_T2F_Quad& quad = quads_[i];
        quad.bl.texCoords = {left, bottom};
        quad.br.texCoords = {right, bottom};
        quad.tl.texCoords = {left, top};
        quad.tr.texCoords = {right, top};
    }
}

void CCParticleSystemQuad::setTexture(CCTexture2D* texture, CGRect rect) {
    GLuint currentName = texture_ ? texture_->name() : 0;
    GLuint newName = texture ? texture->name() : 0;
    // The qualified call matters: the one-argument setTexture of this class calls back into this
    // method, so an unqualified call would recurse without end. Comparing GL names skips the base
    // call when the texture stays the same, while the rectangle below is still applied.
    if (newName != currentName) CCParticleSystem::setTexture(texture);
    if (quads_) initTexCoordsWithRect(rect);
}

// Uses the content size, which can be smaller than the stored texture. Content of 100 by 60 in a
// 128 by 64 texture gives coordinates ending at 0.78125 and 0.9375, so the padding is not drawn.
void CCParticleSystemQuad::setTexture(CCTexture2D* texture) {
    CGSize size = texture ? texture->contentSize() : CGSize{};
    setTexture(texture, CGRectMake(0, 0, size.width, size.height));
}

void CCParticleSystemQuad::setDisplayFrame(CCSpriteFrame* frame) {
    // Quads are centred on their particle and have no place for a frame offset. The frame itself
    // must not be null, as it is dereferenced at once.
    PELLO_ASSERT(frame->offsetInPixels().x == 0 && frame->offsetInPixels().y == 0, kCCParticleSystemSource,
                 "QuadParticle only supports SpriteFrames with no offsets");
    GLuint currentName = texture_ ? texture_->name() : 0;
    GLuint frameName = frame->texture() ? frame->texture()->name() : 0;
    if (frameName != currentName) setTexture(frame->texture());
}

// Each quad becomes two triangles sharing the edge between its vertices 1 and 2. Quad 2 starts at
// vertex 8 and gets 8, 9, 10 and 11, 10, 9. The last permitted quad, 16383, ends at vertex 65535,
// the largest value a GLushort holds.
void CCParticleSystemQuad::initIndices() {
    for (uint32_t i = 0; i < capacity_; ++i) {
        const auto i6 = std::size_t(i) * 6;
        const auto i4 = static_cast<GLushort>(i * 4);
        indices_[i6 + 0] = i4 + 0;
        indices_[i6 + 1] = i4 + 1;
        indices_[i6 + 2] = i4 + 2;
        indices_[i6 + 5] = i4 + 1;
        indices_[i6 + 4] = i4 + 2;
        indices_[i6 + 3] = i4 + 3;
    }
}

void CCParticleSystemQuad::updateQuadWithParticle(sCCParticle* p, CGPoint newPosition) {
    ccV2F_C4B_T2F_Quad& quad = quads_[particleIdx_];
    const ccColor4B color{quadColorByte(p->color.r), quadColorByte(p->color.g), quadColorByte(p->color.b),
                          quadColorByte(p->color.a)};
    quad.bl.colors = color;
    quad.br.colors = color;
    quad.tl.colors = color;
    quad.tr.colors = color;

    const float half = p->size * 0.5f;
    const float x = newPosition.x;
    const float y = newPosition.y;
    if (p->rotation != 0) {
        // Rotation is in degrees. With 90 and a size of 10, c is 0 and s is -1, so the top left
        // corner at (-5, 5) moves to (5, 5), where the top right corner was.
        const float radians = -CC_DEGREES_TO_RADIANS(p->rotation);
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        // s is sin(-a): the square turns clockwise on screen for a positive rotation.
        auto corner = [&](float dx, float dy) {
            return ccVertex2F{x + dx * c - dy * s, y + dx * s + dy * c};
        };
        quad.bl.vertices = corner(-half, -half);
        quad.br.vertices = corner(half, -half);
        quad.tl.vertices = corner(-half, half);
        quad.tr.vertices = corner(half, half);
    } else {
        quad.bl.vertices = {x - half, y - half};
        quad.br.vertices = {x + half, y - half};
        quad.tl.vertices = {x - half, y + half};
        quad.tr.vertices = {x + half, y + half};
    }
}

void CCParticleSystemQuad::postStep() {
    glBindBuffer(GL_ARRAY_BUFFER, quadsID_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(sizeof(ccV2F_C4B_T2F_Quad) * particleCount_),
                    quads_.get());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void CCParticleSystemQuad::draw() {
    CCParticleSystem::draw();
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_->name() : 0);
    glBindBuffer(GL_ARRAY_BUFFER, quadsID_);
    // The stride is one vertex, not one quad: the four corners lie one after another and the
    // indices address them singly.
    constexpr GLsizei kStride = sizeof(ccV2F_C4B_T2F);
    glVertexPointer(2, GL_FLOAT, kStride, reinterpret_cast<const GLvoid*>(offsetof(ccV2F_C4B_T2F, vertices)));
    glColorPointer(4, GL_UNSIGNED_BYTE, kStride,
                   reinterpret_cast<const GLvoid*>(offsetof(ccV2F_C4B_T2F, colors)));
    glTexCoordPointer(2, GL_FLOAT, kStride,
                      reinterpret_cast<const GLvoid*>(offsetof(ccV2F_C4B_T2F, texCoords)));
    const bool newBlend = blendFunc_.src != CC_BLEND_SRC || blendFunc_.dst != CC_BLEND_DST;
    if (newBlend) glBlendFunc(blendFunc_.src, blendFunc_.dst);
    // postStep uploaded particleCount_ quads and the call below draws particleIdx_, so a
    // difference would mean drawing stale quads or leaving out live ones.
    PELLO_ASSERT(particleIdx_ == particleCount_, kCCParticleSystemSource, "Abnormal error in particle quad");
    // Six indices a particle, so 3 particles draw 18. The indices are read from client memory,
    // which requires that no element array buffer is bound.
    ccDrawElements(GL_TRIANGLES, GLsizei(particleIdx_ * 6), GL_UNSIGNED_SHORT, indices_.get());
    if (newBlend) glBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

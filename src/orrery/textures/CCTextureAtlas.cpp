/*
 * Keeps an array of quads in main memory beside two GL buffers and draws ranges of it as indexed
 * triangles. An init allocates both arrays, creates the buffers and lets initIndices fill and
 * upload them; resizeCapacity repeats that last step after reallocating. The edits touch only main
 * memory and set dirty_, and the next buffered draw uploads from there. An init has to succeed
 * before any edit or draw, and whatever touches the buffers needs the GL context current.
 */
#include "orrery/textures/CCTextureAtlas.h"
#include "orrery/director/CCFrameDamage.h"

#include "foundation/Assert.h"
#include "foundation/Text.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTextureCache.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {
constexpr const char* kCCTextureAtlasSource = "libs/Orrery/CCTextureAtlas";
}

Ref<CCTextureAtlas> CCTextureAtlas::createWithFile(const std::string& file, uint32_t capacity) {
    auto atlas = makeRef<CCTextureAtlas>();
    if (!atlas->initWithFile(file, capacity)) return nullptr;
    return atlas;
}

Ref<CCTextureAtlas> CCTextureAtlas::createWithTexture(CCTexture2D* texture, uint32_t capacity) {
    auto atlas = makeRef<CCTextureAtlas>();
    if (!atlas->initWithTexture(texture, capacity)) return nullptr;
    return atlas;
}

Ref<CCTextureAtlas> CCTextureAtlas::textureAtlasWithFile(const std::string& file, uint32_t capacity) {
    Ref<CCTextureAtlas> atlas = createWithFile(file, capacity);
    return ccAutoreleased(std::move(atlas));
}

Ref<CCTextureAtlas> CCTextureAtlas::textureAtlasWithTexture(CCTexture2D* texture, uint32_t capacity) {
    Ref<CCTextureAtlas> atlas = createWithTexture(texture, capacity);
    return ccAutoreleased(std::move(atlas));
}

bool CCTextureAtlas::initWithFile(const std::string& file, uint32_t capacity) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file);
    if (!texture) return false;
    return initWithTexture(texture, capacity);
}

// Runs once per atlas: the assertion wants both arrays still null. A failed allocation answers
// false before any buffer name is made.
bool CCTextureAtlas::initWithTexture(CCTexture2D* texture, uint32_t capacity) {
    capacity_ = capacity;
    totalQuads_ = 0;
    texture_ = texture;
    PELLO_ASSERT(quads_ == nullptr && indices_ == nullptr, kCCTextureAtlasSource,
                 "CCTextureAtlas re-initialization is not allowed");
    // A capacity of 0 still asks for one element, because calloc may answer null for a size of
    // zero and that would read as out of memory.
    quads_ =
        static_cast<ccV3F_C4B_T2F_Quad*>(std::calloc(capacity ? capacity : 1, sizeof(ccV3F_C4B_T2F_Quad)));
    indices_ =
        static_cast<GLushort*>(std::calloc(capacity ? std::size_t(capacity) * 6 : 1, sizeof(GLushort)));
    if (!quads_ || !indices_) {
        std::free(quads_);
        std::free(indices_);
        quads_ = nullptr;
        indices_ = nullptr;
        return false;
    }
    glGenBuffers(2, buffersVBO_);
    dirty_ = true;
    initIndices();
    return true;
}

CCTextureAtlas::~CCTextureAtlas() {
    std::free(quads_);
    std::free(indices_);
    // The names stay 0 until an init has got past its allocations, so an atlas that failed there
    // is dropped without a GL call.
    if (buffersVBO_[0] || buffersVBO_[1]) glDeleteBuffers(2, buffersVBO_);
}

// Gives each quad six indices, two triangles sharing the edge between its second and third
// vertices. Quad 2 starts at vertex 8 and gets 8, 9, 10 and 11, 10, 9. A 16-bit index reaches
// vertex 65535, so quads 0 to 16383 have indices of their own.
void CCTextureAtlas::initIndices() {
    for (uint32_t i = 0; i < capacity_; ++i) {
        const GLushort v = GLushort(i * 4);
        GLushort* p = indices_ + std::size_t(i) * 6;
        p[0] = v;
        p[1] = GLushort(v + 1);
        p[2] = GLushort(v + 2);
        p[3] = GLushort(v + 3);
        p[4] = GLushort(v + 2);
        p[5] = GLushort(v + 1);
    }
    // glBufferData gives the buffer new storage at the current capacity, which lets resizeCapacity
    // come back here with the same buffer names.
    glBindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(ccV3F_C4B_T2F_Quad) * capacity_), quads_,
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(sizeof(GLushort) * capacity_ * 6), indices_,
                 GL_STATIC_DRAW);
    // With a buffer left bound, later gl...Pointer calls that pass memory addresses, as the
    // recording branch of drawNumberOfQuads does, would have them taken as offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void CCTextureAtlas::updateQuad(const ccV3F_C4B_T2F_Quad& quad, uint32_t index) {
    quadToUpdate(index) = quad;
}

// The count rises before the move, so totalQuads_ - 1 is the old count below. With 5 quads and
// index 2, the 3 quads at 2 to 4 move to 3 to 5; with index 5 nothing moves and the quad is
// appended.
void CCTextureAtlas::insertQuad(const ccV3F_C4B_T2F_Quad& quad, uint32_t index) {
    PELLO_ASSERT(index < capacity_, kCCTextureAtlasSource, "insertQuadWithTexture: Invalid index");
    ++totalQuads_;
    PELLO_ASSERT(totalQuads_ <= capacity_, kCCTextureAtlasSource, "invalid totalQuads");
    // Everything from index to the old last quad moves up by one.
    if (index < totalQuads_ - 1)
        std::memmove(&quads_[index + 1], &quads_[index], sizeof(quads_[0]) * (totalQuads_ - 1 - index));
    quads_[index] = quad;
    dirty_ = true;
}

// Moves one quad and shifts those between the two places by one, leaving the count alone. From 1
// to 3, quads 2 and 3 drop to 1 and 2; from 3 to 1, quads 1 and 2 rise to 2 and 3.
void CCTextureAtlas::insertQuadFromIndex(uint32_t oldIndex, uint32_t newIndex) {
    PELLO_ASSERT(newIndex < totalQuads_, kCCTextureAtlasSource, "insertQuadFromIndex:atIndex: Invalid index");
    PELLO_ASSERT(oldIndex < totalQuads_, kCCTextureAtlasSource, "insertQuadFromIndex:atIndex: Invalid index");
    if (oldIndex == newIndex) return;
    // Copied out first, because the shift overwrites this slot.
    const ccV3F_C4B_T2F_Quad moving = quads_[oldIndex];
    if (oldIndex < newIndex)
        std::memmove(&quads_[oldIndex], &quads_[oldIndex + 1], sizeof(quads_[0]) * (newIndex - oldIndex));
    else
        std::memmove(&quads_[newIndex + 1], &quads_[newIndex], sizeof(quads_[0]) * (oldIndex - newIndex));
    quads_[newIndex] = moving;
    dirty_ = true;
}

void CCTextureAtlas::removeQuadAtIndex(uint32_t index) {
    PELLO_ASSERT(index < totalQuads_, kCCTextureAtlasSource, "removeQuadAtIndex: Invalid index");
    // Quads behind the removed one: with 5 quads and index 1, 3 of them move down. Removing the
    // last moves nothing.
    const uint32_t after = totalQuads_ - 1 - index;
    if (after) std::memmove(&quads_[index], &quads_[index + 1], sizeof(quads_[0]) * after);
    --totalQuads_;
    dirty_ = true;
}

bool CCTextureAtlas::resizeCapacity(uint32_t newCapacity) {
    if (newCapacity == capacity_) return true;
    // Shrinking drops the quads at the end: 8 quads cut to a capacity of 6 leave 6.
    totalQuads_ = std::min(totalQuads_, newCapacity);
    capacity_ = newCapacity;
    // At least one byte is asked for, since realloc to size zero may answer null and look like a
    // failure. Quads added by growing are not zeroed, so write them before drawing them.
    auto* newQuads = static_cast<ccV3F_C4B_T2F_Quad*>(
        std::realloc(quads_, std::max<std::size_t>(1, sizeof(quads_[0]) * newCapacity)));
    auto* newIndices = static_cast<GLushort*>(
        std::realloc(indices_, std::max<std::size_t>(1, sizeof(indices_[0]) * newCapacity * 6)));
    // A realloc that succeeded has already given up the old block, so the new one is freed; one
    // that failed left the old block, which is freed instead. The atlas ends up empty with
    // capacity 0.
    if (!newQuads || !newIndices) {
        std::free(newQuads ? newQuads : quads_);
        std::free(newIndices ? newIndices : indices_);
        quads_ = nullptr;
        indices_ = nullptr;
        capacity_ = totalQuads_ = 0;
        return false;
    }
    quads_ = newQuads;
    indices_ = newIndices;
    initIndices();
    dirty_ = true;
    return true;
}

void CCTextureAtlas::drawNumberOfQuads(uint32_t n, uint32_t start) {
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_->name() : 0);
    if (CCFrameDamage::recording()) {
        // The frame's recording visit reads the quads where the buffer objects' copies come from.
        constexpr GLsizei stride = sizeof(ccV3F_C4B_T2F);
        // No buffer is bound here, so these are real addresses into quads_. dirty_ is left as it
        // was, and a later buffered draw still uploads.
        const auto* first = reinterpret_cast<const unsigned char*>(quads_);
        glVertexPointer(3, GL_FLOAT, stride, first + offsetof(ccV3F_C4B_T2F, vertices));
        glColorPointer(4, GL_UNSIGNED_BYTE, stride, first + offsetof(ccV3F_C4B_T2F, colors));
        glTexCoordPointer(2, GL_FLOAT, stride, first + offsetof(ccV3F_C4B_T2F, texCoords));
        ccDrawElements(GL_TRIANGLES, GLsizei(n * 6), GL_UNSIGNED_SHORT, indices_ + start * 6);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
    if (dirty_) {
        // Only the drawn range goes up; the flag is cleared all the same.
        glBufferSubData(GL_ARRAY_BUFFER, GLintptr(sizeof(quads_[0]) * start),
                        GLsizeiptr(sizeof(quads_[0]) * n), &quads_[start]);
        dirty_ = false;
    }
    constexpr GLsizei stride = sizeof(ccV3F_C4B_T2F);
    // With the vertex buffer bound, the pointer arguments are byte offsets into it. The stride is
    // one vertex, as the four vertices of a quad lie one after another.
    glVertexPointer(3, GL_FLOAT, stride, reinterpret_cast<const void*>(offsetof(ccV3F_C4B_T2F, vertices)));
    glColorPointer(4, GL_UNSIGNED_BYTE, stride,
                   reinterpret_cast<const void*>(offsetof(ccV3F_C4B_T2F, colors)));
    glTexCoordPointer(2, GL_FLOAT, stride, reinterpret_cast<const void*>(offsetof(ccV3F_C4B_T2F, texCoords)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
    // The start is a byte offset into the index buffer: quad 10 begins at 2 * 10 * 6 = 120.
    ccDrawElements(GL_TRIANGLES, GLsizei(n * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(sizeof(indices_[0]) * start * 6));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

std::string CCTextureAtlas::description() const {
    return Text::format("<%s = %08X | totalQuads =  %i>", "CCTextureAtlas",
                        unsigned(reinterpret_cast<uintptr_t>(this)), int(totalQuads_));
}

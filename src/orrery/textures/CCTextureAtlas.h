#pragma once
// An array of textured, coloured quads over one texture, drawn in ranges with one GL call each.
// The quads live in main memory, where their owners write them, and in a GL vertex buffer, to
// which the drawn range is uploaded while the dirty flag is set; a static index buffer holds the
// fixed triangle pattern for the whole capacity.
#include "foundation/Assert.h"
#include "foundation/objects/Ref.h"
#include "orrery/support/ccTypes.h"
#include "orrery/textures/CCTexture2D.h"

#include <GLES/gl.h>

#include <cstdint>
#include <string>

class CCTextureAtlas : public Object {
  public:
    // Released when the current event ends; nothing when no texture or no memory.
    static Ref<CCTextureAtlas> textureAtlasWithFile(const std::string& file, uint32_t capacity);
    static Ref<CCTextureAtlas> textureAtlasWithTexture(CCTexture2D* texture, uint32_t capacity);
    // Owned by the caller (the two-step creation); nothing on failure.
    static Ref<CCTextureAtlas> createWithFile(const std::string& file, uint32_t capacity);
    static Ref<CCTextureAtlas> createWithTexture(CCTexture2D* texture, uint32_t capacity);

    CCTextureAtlas() = default;
    ~CCTextureAtlas() override;

    bool initWithFile(const std::string& file, uint32_t capacity);
    bool initWithTexture(CCTexture2D* texture, uint32_t capacity);

    void updateQuad(const ccV3F_C4B_T2F_Quad& quad, uint32_t index);
    // The quad at index, for its owner to write in place as updateQuad would copy it: it joins
    // the drawn range and the buffer is uploaded again.
    ccV3F_C4B_T2F_Quad& quadToUpdate(uint32_t index) {
        PELLO_ASSERT(index < capacity_, "libs/Orrery/CCTextureAtlas", "updateQuadWithTexture: Invalid index");
        if (index >= totalQuads_) totalQuads_ = index + 1;
        dirty_ = true;
        return quads_[index];
    }
    void insertQuad(const ccV3F_C4B_T2F_Quad& quad, uint32_t index);
    void insertQuadFromIndex(uint32_t oldIndex, uint32_t newIndex);
    void removeQuadAtIndex(uint32_t index);
    void removeAllQuads() { totalQuads_ = 0; }
    bool resizeCapacity(uint32_t newCapacity);

    void drawQuads() { drawNumberOfQuads(totalQuads_, 0); }
    void drawNumberOfQuads(uint32_t n) { drawNumberOfQuads(n, 0); }
    void drawNumberOfQuads(uint32_t n, uint32_t start);

    uint32_t totalQuads() const { return totalQuads_; }
    uint32_t capacity() const { return capacity_; }
    CCTexture2D* texture() const { return texture_.get(); }
    void setTexture(CCTexture2D* texture) { texture_ = texture; }
    ccV3F_C4B_T2F_Quad* quads() const { return quads_; }
    // Replaces the array pointer, without freeing or copying.
    void setQuads(ccV3F_C4B_T2F_Quad* quads) { quads_ = quads; }
    bool isDirty() const { return dirty_; }
    const GLushort* indices() const { return indices_; }
    GLuint vertexBuffer() const { return buffersVBO_[0]; }

    std::string description() const override;

  private:
    void initIndices();

    uint32_t totalQuads_ = 0;
    uint32_t capacity_ = 0;
    ccV3F_C4B_T2F_Quad* quads_ = nullptr;
    GLushort* indices_ = nullptr;
    Ref<CCTexture2D> texture_;
    GLuint buffersVBO_[2] = {0, 0};
    bool dirty_ = false;
};

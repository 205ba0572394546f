#pragma once
// The triangles of a static mesh sorted once by their left ends and by their right ends, so a mesh
// tile can be cut at a vertical line by drawing a prefix of one sorted list: each triangle is
// drawn or dropped whole. Made once per layer and shared by its tiles.
#include "foundation/objects/Ref.h"
#include "game/gameplay/animation/VSZAnimationData.h"

#include <cstdint>
#include <vector>

namespace pello {

// Three vertex indices ordered by the x of their vertices: smallest, middle, largest.
struct VSZTriangle {
    uint16_t index[3] = {0, 0, 0};
    const VSZAnimationData* data = nullptr;
};

class VSZParallaxPreProcessing : public Object {
  public:
    // Released when the current event ends; nothing without data.
    static Ref<VSZParallaxPreProcessing> preprocessingWithVSZAnimationData(VSZAnimationData* data);
    static Ref<VSZParallaxPreProcessing> create(VSZAnimationData* data);

    // Not held: the animation cache keeps it.
    VSZAnimationData* data() const { return data_; }
    // The largest x of the mesh's vertices (0 or more).
    float width() const { return width_; }
    const std::vector<VSZTriangle>& triangles() const { return triangles_; }
    const std::vector<const VSZTriangle*>& leftToRight() const { return leftToRight_; }
    const std::vector<const VSZTriangle*>& rightToLeft() const { return rightToLeft_; }
    // Three indices per triangle in each order, ready to draw.
    const uint16_t* leftToRightIndexes() const { return leftToRightIndices_.data(); }
    const uint16_t* rightToLeftIndexes() const { return rightToLeftIndices_.data(); }
    uint32_t triangleCount() const { return uint32_t(triangles_.size()); }
    // The x of vertex `index` of the first key.
    float vertexX(uint16_t index) const;

  private:
    explicit VSZParallaxPreProcessing(VSZAnimationData* data);
    void arranjeTriangle(VSZTriangle& triangle) const;

    VSZAnimationData* data_;
    float width_ = 0;
    const float* vertices_ = nullptr; // the first key's positions
    std::size_t vertexCount_ = 0;
    std::vector<uint16_t> leftToRightIndices_;
    std::vector<uint16_t> rightToLeftIndices_;
    std::vector<VSZTriangle> triangles_;
    std::vector<const VSZTriangle*> leftToRight_;
    std::vector<const VSZTriangle*> rightToLeft_;
};

} // namespace pello

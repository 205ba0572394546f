/*
 * Takes the first key of the first object in the layout, copies its triangles with their corners
 * ordered by x, and sorts them by smallest x ascending and by largest x descending. Each order is
 * kept as pointers into triangles_ and as a flat index list. Vertex positions are not copied, so
 * the layout must outlive this object, and triangles_ must not change once the pointers are taken.
 */
#include "game/gameplay/parallax/VSZParallaxPreProcessing.h"

#include <algorithm>
#include <utility>

namespace pello {

Ref<VSZParallaxPreProcessing>
VSZParallaxPreProcessing::preprocessingWithVSZAnimationData(VSZAnimationData* data) {
    Ref<VSZParallaxPreProcessing> made = create(data);
    if (made) made->retain()->autorelease();
    return made;
}

Ref<VSZParallaxPreProcessing> VSZParallaxPreProcessing::create(VSZAnimationData* data) {
    if (!data) return nullptr;
    return Ref<VSZParallaxPreProcessing>::adopt(new VSZParallaxPreProcessing(data));
}

VSZParallaxPreProcessing::VSZParallaxPreProcessing(VSZAnimationData* data) : data_(data) {
    const vsz_layout* layout = data->layout();
    // An empty layout still gives a usable object, with no triangles and width 0.
    if (!layout || layout->objects.empty() || layout->objects.front().keys.empty()) return;
    const VSZFrameKey& key = layout->objects.front().keys.front();
    vertices_ = layout->vertices.data() + key.first_vertex;
    // first_vertex counts floats, and a position takes two: 20 floats with first_vertex 8 leave 6
    // vertices.
    vertexCount_ = (layout->vertices.size() - key.first_vertex) / 2;
    // The reader has checked that every index of the key selects one of its positions.
    triangles_.reserve(key.triangle_count);
    for (uint32_t i = 0; i < key.triangle_count; ++i) {
        VSZTriangle triangle;
        for (int corner = 0; corner < 3; ++corner)
            triangle.index[corner] = layout->indices[key.first_index + 3 * i + corner];
        triangle.data = data;
        arranjeTriangle(triangle);
        // Corner 2 has the triangle's largest x once arranjeTriangle has run.
        width_ = std::max(width_, vertexX(triangle.index[2]));
        triangles_.push_back(triangle);
    }
    for (const VSZTriangle& triangle : triangles_) {
        leftToRight_.push_back(&triangle);
        rightToLeft_.push_back(&triangle);
    }
    // Stable, so triangles with equal left ends keep the file's drawing order.
    std::stable_sort(leftToRight_.begin(), leftToRight_.end(),
                     [this](const VSZTriangle* a, const VSZTriangle* b) {
                         return vertexX(a->index[0]) < vertexX(b->index[0]);
                     });
    std::stable_sort(rightToLeft_.begin(), rightToLeft_.end(),
                     [this](const VSZTriangle* a, const VSZTriangle* b) {
                         return vertexX(a->index[2]) > vertexX(b->index[2]);
                     });
    // Own copies of both orders: the shared animation data is left as the file gave it.
    leftToRightIndices_.reserve(3 * triangles_.size());
    rightToLeftIndices_.reserve(3 * triangles_.size());
    for (const VSZTriangle* triangle : leftToRight_)
        leftToRightIndices_.insert(leftToRightIndices_.end(), triangle->index, triangle->index + 3);
    for (const VSZTriangle* triangle : rightToLeft_)
        rightToLeftIndices_.insert(rightToLeftIndices_.end(), triangle->index, triangle->index + 3);
}

float VSZParallaxPreProcessing::vertexX(uint16_t index) const {
    return index < vertexCount_ ? vertices_[2 * std::size_t(index)] : 0.0f;
}

// Three compare-and-swap steps sort the corners: x values 5, 3, 1 become 3, 5, 1, then 1, 5, 3,
// then 1, 3, 5. A swap reverses the winding, so the result does not suit face culling.
void VSZParallaxPreProcessing::arranjeTriangle(VSZTriangle& triangle) const {
    uint16_t* i = triangle.index;
    if (vertexX(i[0]) > vertexX(i[1])) std::swap(i[0], i[1]);
    if (vertexX(i[0]) > vertexX(i[2])) std::swap(i[0], i[2]);
    if (vertexX(i[1]) > vertexX(i[2])) std::swap(i[1], i[2]);
}

} // namespace pello

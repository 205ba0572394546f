/*
 * Builds and draws a textured mesh whose neighbouring cells share corner vertices. The factories
 * hand back a grid only when its set-up succeeds, and null otherwise. calculateVertexPoints lays
 * out positions, texture coordinates and triangle indices from the grid size and step. Effects
 * then move the working vertices, blit draws them, and reuse can make the bent shape the start for
 * the next effect.
 */
#include "orrery/extras/grids/CCGrid3D.h"
#include "orrery/director/CCFrameDamage.h"

#include "foundation/Log.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTexture2D.h"

#include <new>

Ref<CCGrid3D> CCGrid3D::gridWithSize(ccGridSize gridSize) {
    Ref<CCGrid3D> grid = makeRef<CCGrid3D>();
    if (!grid->initWithSize(gridSize)) return nullptr;
    return ccAutoreleased(grid);
}

Ref<CCGrid3D> CCGrid3D::gridWithSize(ccGridSize gridSize, CCTexture2D* texture, bool flipped) {
    Ref<CCGrid3D> grid = makeRef<CCGrid3D>();
    if (!grid->initWithSize(gridSize, texture, flipped)) return nullptr;
    return ccAutoreleased(grid);
}

// The base check comes first, so a size it refuses never reaches the vertex limit. The product is
// taken in 64 bits so that large sizes can't overflow: 255x255 gives 256 * 256 = 65,536 vertices
// and passes, 256x255 gives 65,792 and is refused.
bool CCGrid3D::acceptsSize(ccGridSize gridSize) const {
    if (!CCGridBase::acceptsSize(gridSize)) return false;
    // 16-bit indices reach 65,536 vertices.
    if ((int64_t(gridSize.x) + 1) * (int64_t(gridSize.y) + 1) <= 65536) return true;
    logLine(LogLevel::Error, "Grid: refused the size %dx%d (more than 65,536 vertices)", gridSize.x,
            gridSize.y);
    return false;
}

bool CCGrid3D::calculateVertexPoints() {
    const int X = gridSize_.x, Y = gridSize_.y;
    const size_t count = size_t(X + 1) * size_t(Y + 1);
    float W = texture_ ? float(texture_->pixelsWide()) : 1;
    float H = texture_ ? float(texture_->pixelsHigh()) : 1;
    // C is the height of the content, H that of the whole texture, which may be larger. A flipped
    // picture is turned over within its content, so v is (C - y) / H.
    float C = texture_ ? texture_->contentSizeInPixels().height : 0;
    try {
        std::vector<ccTex2F> texCoordinates(count);
        std::vector<ccVertex3F> vertices(count);
        std::vector<GLushort> indices(size_t(X) * size_t(Y) * 6);
        for (int i = 0; i < X; ++i) {
            for (int j = 0; j < Y; ++j) {
                float x1 = i * step_.x, x2 = x1 + step_.x;
                float y1 = j * step_.y, y2 = y1 + step_.y;
                // a, b, c and d run round the cell from its lower left corner. In a 2x3 grid, cell
                // (1, 2) gets a = 1 * 4 + 2 = 6, b = 10, c = 11 and d = 7.
                GLushort a = GLushort(i * (Y + 1) + j);
                GLushort b = GLushort((i + 1) * (Y + 1) + j);
                GLushort c = GLushort((i + 1) * (Y + 1) + j + 1);
                GLushort d = GLushort(i * (Y + 1) + j + 1);
                GLushort* slot = &indices[(size_t(j) * X + i) * 6];
                const GLushort six[6] = {a, b, d, b, c, d};
                for (int k = 0; k < 6; ++k)
                    slot[k] = six[k];
                const GLushort corner[4] = {a, b, c, d};
                const ccVertex3F position[4] = {{x1, y1, 0}, {x2, y1, 0}, {x2, y2, 0}, {x1, y2, 0}};
                for (int k = 0; k < 4; ++k) {
                    vertices[corner[k]] = position[k];
                    float v = isTextureFlipped_ ? (C - position[k].y) / H : position[k].y / H;
                    texCoordinates[corner[k]] = {position[k].x / W, v};
                }
            }
        }
        texCoordinates_ = std::move(texCoordinates);
        // Copied before the move below, which empties the local array.
        originalVertices_ = vertices;
        vertices_ = std::move(vertices);
        indices_ = std::move(indices);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CCGrid3D::blit() {
    // The mesh has no colours of its own, so the colour array is off for this draw and on again
    // after it.
    glDisableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices_.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoordinates_.data());
    ccDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
    glEnableClientState(GL_COLOR_ARRAY);
}

// Each call uses up one of the requested reuses; at zero the originals stay as they are.
void CCGrid3D::reuse() {
    if (reuseGrid_ < 1) return;
    originalVertices_ = vertices_;
    --reuseGrid_;
}

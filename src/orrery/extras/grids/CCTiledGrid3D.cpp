/*
 * Builds and draws a textured mesh in which each tile owns four vertices, so that moving one tile
 * leaves its neighbours alone. The factories return null when the size or the set-up is refused.
 * calculateVertexPoints fills the arrays, effects overwrite single tiles, and blit draws the
 * result with one indexed call. The original tiles stay apart from the working ones until reuse
 * replaces them.
 */
#include "orrery/extras/grids/CCTiledGrid3D.h"
#include "orrery/director/CCFrameDamage.h"

#include "foundation/Log.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTexture2D.h"

#include <new>

Ref<CCTiledGrid3D> CCTiledGrid3D::gridWithSize(ccGridSize gridSize) {
    Ref<CCTiledGrid3D> grid = makeRef<CCTiledGrid3D>();
    if (!grid->initWithSize(gridSize)) return nullptr;
    return ccAutoreleased(grid);
}

Ref<CCTiledGrid3D> CCTiledGrid3D::gridWithSize(ccGridSize gridSize, CCTexture2D* texture, bool flipped) {
    Ref<CCTiledGrid3D> grid = makeRef<CCTiledGrid3D>();
    if (!grid->initWithSize(gridSize, texture, flipped)) return nullptr;
    return ccAutoreleased(grid);
}

// Tiles are counted here, not shared corners: 128x128 is 16,384 tiles with 65,536 vertices, whose
// last index, 65,535, is the largest that 16 bits hold.
bool CCTiledGrid3D::acceptsSize(ccGridSize gridSize) const {
    if (!CCGridBase::acceptsSize(gridSize)) return false;
    // Four 16-bit indexed corners a tile: 16,384 tiles.
    if (int64_t(gridSize.x) * int64_t(gridSize.y) <= 16384) return true;
    logLine(LogLevel::Error, "Grid: refused the size %dx%d (more than 16,384 tiles)", gridSize.x, gridSize.y);
    return false;
}

bool CCTiledGrid3D::calculateVertexPoints() {
    const int X = gridSize_.x, Y = gridSize_.y;
    const size_t count = size_t(X) * size_t(Y);
    float W = texture_ ? float(texture_->pixelsWide()) : 1;
    float H = texture_ ? float(texture_->pixelsHigh()) : 1;
    float C = texture_ ? texture_->contentSizeInPixels().height : 0;
    auto v = [&](float y) { return isTextureFlipped_ ? (C - y) / H : y / H; };
    try {
        std::vector<ccTex2F> texCoordinates(count * 4);
        std::vector<ccQuad3> vertices(count);
        std::vector<GLushort> indices(count * 6);
        // q counts tiles in the order of the loops, which gives i * Y + j, the same place index()
        // computes. Swapping the loops would break that match.
        size_t q = 0;
        for (int i = 0; i < X; ++i) {
            for (int j = 0; j < Y; ++j, ++q) {
                float x1 = i * step_.x, x2 = x1 + step_.x;
                float y1 = j * step_.y, y2 = y1 + step_.y;
                vertices[q] = {{x1, y1, 0}, {x2, y1, 0}, {x1, y2, 0}, {x2, y2, 0}};
                texCoordinates[q * 4 + 0] = {x1 / W, v(y1)};
                texCoordinates[q * 4 + 1] = {x2 / W, v(y1)};
                texCoordinates[q * 4 + 2] = {x1 / W, v(y2)};
                texCoordinates[q * 4 + 3] = {x2 / W, v(y2)};
                const GLushort base = GLushort(q * 4);
                // The triangles are bl, br, tl and br, tl, tr, sharing the diagonal. They wind
                // opposite ways, so face culling would drop one of them. Tile 2 has base 8 and
                // uses the indices 8, 9, 10, 9, 10, 11.
                const GLushort six[6] = {base,
                                         GLushort(base + 1),
                                         GLushort(base + 2),
                                         GLushort(base + 1),
                                         GLushort(base + 2),
                                         GLushort(base + 3)};
                for (int k = 0; k < 6; ++k)
                    indices[q * 6 + k] = six[k];
            }
        }
        texCoordinates_ = std::move(texCoordinates);
        originalVertices_ = vertices;
        vertices_ = std::move(vertices);
        indices_ = std::move(indices);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CCTiledGrid3D::blit() {
    glDisableClientState(GL_COLOR_ARRAY);
    // The stride of 0 reads the quads as one run of packed float triples, so ccQuad3 must stay
    // four corners back to back with no padding or extra field.
    glVertexPointer(3, GL_FLOAT, 0, vertices_.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoordinates_.data());
    ccDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
    glEnableClientState(GL_COLOR_ARRAY);
}

void CCTiledGrid3D::reuse() {
    if (reuseGrid_ < 1) return;
    // The moved tiles become the originals while their texture coordinates stay, so each tile
    // keeps its piece of the picture.
    originalVertices_ = vertices_;
    --reuseGrid_;
}

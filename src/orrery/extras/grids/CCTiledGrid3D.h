#pragma once
// A mesh whose every cell has four corners of its own, so tiles move, turn or vanish one by one.
// Tile (i, j) sits at i * Y + j, its corners in the order bl, br, tl, tr.
#include "orrery/nodes/CCGridBase.h"

#include <GLES/gl.h>

#include <vector>

class CCTiledGrid3D : public CCGridBase {
  public:
    // None (logged) for X or Y below 1, more than 16,384 tiles, or no memory.
    static Ref<CCTiledGrid3D> gridWithSize(ccGridSize gridSize);
    static Ref<CCTiledGrid3D> gridWithSize(ccGridSize gridSize, CCTexture2D* texture, bool flipped);
    const char* className() const override { return "CCTiledGrid3D"; }

    ccQuad3 tile(ccGridSize pos) const { return vertices_[index(pos)]; }
    ccQuad3 originalTile(ccGridSize pos) const { return originalVertices_[index(pos)]; }
    void setTile(ccGridSize pos, const ccQuad3& coords) { vertices_[index(pos)] = coords; }

    void blit() override;
    void reuse() override;
    bool calculateVertexPoints() override;

    const std::vector<ccQuad3>& tiles() const { return vertices_; }
    const std::vector<ccTex2F>& texCoordinates() const { return texCoordinates_; }
    const std::vector<GLushort>& indices() const { return indices_; }

  protected:
    bool acceptsSize(ccGridSize gridSize) const override;

  private:
    size_t index(ccGridSize pos) const { return size_t(pos.x) * size_t(gridSize_.y) + size_t(pos.y); }

    std::vector<ccTex2F> texCoordinates_;
    std::vector<ccQuad3> vertices_;
    std::vector<ccQuad3> originalVertices_;
    std::vector<GLushort> indices_;
};

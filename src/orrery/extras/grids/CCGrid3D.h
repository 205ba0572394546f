#pragma once
// A mesh whose neighbouring cells share their corners: moving a vertex bends the picture like a
// rubber sheet. Vertex (i, j) sits at i * (Y + 1) + j; the original positions are what effects
// start from.
#include "orrery/nodes/CCGridBase.h"

#include <GLES/gl.h>

#include <vector>

class CCGrid3D : public CCGridBase {
  public:
    // None (logged) for X or Y below 1, more than 65,536 vertices, or no memory.
    static Ref<CCGrid3D> gridWithSize(ccGridSize gridSize);
    static Ref<CCGrid3D> gridWithSize(ccGridSize gridSize, CCTexture2D* texture, bool flipped);
    const char* className() const override { return "CCGrid3D"; }

    ccVertex3F vertex(ccGridSize pos) const { return vertices_[index(pos)]; }
    ccVertex3F originalVertex(ccGridSize pos) const { return originalVertices_[index(pos)]; }
    void setVertex(ccGridSize pos, ccVertex3F vertex) { vertices_[index(pos)] = vertex; }

    void blit() override;
    void reuse() override;
    bool calculateVertexPoints() override;

    const std::vector<ccVertex3F>& vertices() const { return vertices_; }
    const std::vector<ccTex2F>& texCoordinates() const { return texCoordinates_; }
    const std::vector<GLushort>& indices() const { return indices_; }

  protected:
    bool acceptsSize(ccGridSize gridSize) const override;

  private:
    size_t index(ccGridSize pos) const { return size_t(pos.x) * size_t(gridSize_.y + 1) + size_t(pos.y); }

    std::vector<ccTex2F> texCoordinates_;
    std::vector<ccVertex3F> vertices_;
    std::vector<ccVertex3F> originalVertices_;
    std::vector<GLushort> indices_;
};

#pragma once
// Which parts of a texture can change a pixel. llvmpipe shades every fragment a quad covers, and
// the menus draw large pictures that are mostly transparent (cloud bands, glows): a blended
// fragment that samples only texels of zero alpha (or all-zero texels under premultiplied
// blending) leaves the pixel as it was, so the rasteriser's time there is wasted.
//
// The map is made once from the pixels uploaded (images and text, never render targets, whose
// content is drawn later) in cells of kCCCoverageCell x kCCCoverageCell texels.
#include "orrery/support/ccTypes.h"

#include <GLES/gl.h>

#include <cstdint>
#include <vector>

constexpr uint32_t kCCCoverageCell = 16;

class CCTextureCoverage {
  public:
    enum Bits : uint8_t { kAnyAlpha = 1, kAnyComponent = 2 };

    // Empty for formats without alpha (every texel counts) or no data.
    static CCTextureCoverage fromPixels(const void* data, CCTextureFormat format, uint32_t wide,
                                        uint32_t high);

    bool empty() const { return cells_.empty(); }
    uint32_t wide() const { return wide_; }
    uint32_t high() const { return high_; }
    uint32_t columns() const { return columns_; }
    uint32_t rows() const { return rows_; }
    // The bits of the texels in one cell (column and row counted in cells).
    uint8_t cellBits(uint32_t column, uint32_t row) const {
        return cells_[std::size_t(row) * columns_ + column];
    }
    // Whether any texel in the rectangle of texel units [s0, s1] x [t0, t1] (widened by the reach
    // of linear filtering) has one of `bits` set. Outside the texture counts as set.
    bool anyInTexels(float s0, float t0, float s1, float t1, uint8_t bits) const;

  private:
    uint32_t wide_ = 0, high_ = 0, columns_ = 0, rows_ = 0;
    std::vector<uint8_t> cells_;
};

// Draws `quad` (its pointers already set, as GL_TRIANGLE_STRIP tl, bl, tr, br) with `texture`
// bound and `blend` in effect, leaving out the screen tiles whose fragments would sample only
// texels that change nothing under that blending. The tiles drawn are disjoint scissor boxes, so
// every pixel drawn is shaded from the same triangle as before: the picture is the same. Answers
// the number of draw calls made.
class CCTexture2D;
int ccDrawQuadSkippingEmptyTexels(const ccV3F_C4B_T2F_Quad& quad, const CCTexture2D* texture,
                                  ccBlendFunc blend);

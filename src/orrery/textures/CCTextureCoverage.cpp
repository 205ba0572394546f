#include "orrery/textures/CCTextureCoverage.h"
#include "orrery/director/CCFrameDamage.h"

#include "orrery/textures/CCTexture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

std::size_t coverageBytesPerTexel(CCTextureFormat format) {
    switch (format) {
    case CCTextureFormat::RGBA8888:
        return 4;
    case CCTextureFormat::RGBA4444:
    case CCTextureFormat::RGB5A1:
    case CCTextureFormat::AI88:
        return 2;
    case CCTextureFormat::A8:
        return 1;
    default:
        return 0;
    }
}

// The bits of a word of texels (8 bytes, read in memory order, so every format's texels sit whole
// in it at the same places in any byte order) that hold alpha.
uint64_t coverageAlphaMask(CCTextureFormat format) {
    uint8_t bytes[8] = {};
    switch (format) {
    case CCTextureFormat::RGBA8888:
        bytes[3] = bytes[7] = 0xFF;
        break;
    case CCTextureFormat::AI88:
        bytes[1] = bytes[3] = bytes[5] = bytes[7] = 0xFF;
        break;
    case CCTextureFormat::RGBA4444:
    case CCTextureFormat::RGB5A1: {
        // Native 16-bit texels: alpha in the low bits.
        const uint16_t lane = format == CCTextureFormat::RGBA4444 ? 0x000F : 0x0001;
        for (int i = 0; i < 4; ++i)
            std::memcpy(bytes + 2 * i, &lane, 2);
        break;
    }
    default: // A8: every byte is alpha
        std::memset(bytes, 0xFF, 8);
        break;
    }
    uint64_t mask;
    std::memcpy(&mask, bytes, 8);
    return mask;
}

// The OR of the bytes [bytes, bytes + count), folded into one word with each texel's bytes where
// they sit in a word read from the start (count and the start are whole texels).
uint64_t foldedTexels(const uint8_t* bytes, std::size_t count) {
    uint64_t folded = 0;
    std::size_t at = 0;
    for (; at + 8 <= count; at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        folded |= word;
    }
    if (at < count) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + at, count - at);
        folded |= word;
    }
    return folded;
}

} // namespace

CCTextureCoverage CCTextureCoverage::fromPixels(const void* data, CCTextureFormat format, uint32_t wide,
                                                uint32_t high) {
    CCTextureCoverage made;
    const std::size_t bytes = coverageBytesPerTexel(format);
    if (!data || bytes == 0 || wide == 0 || high == 0) return made;
    made.wide_ = wide;
    made.high_ = high;
    made.columns_ = (wide + kCCCoverageCell - 1) / kCCCoverageCell;
    made.rows_ = (high + kCCCoverageCell - 1) / kCCCoverageCell;
    made.cells_.assign(std::size_t(made.columns_) * made.rows_, 0);
    const uint64_t alphaMask = coverageAlphaMask(format);
    // A8 takes its colour from the vertices, so every texel counts as colour.
    const uint8_t alwaysColour = format == CCTextureFormat::A8 ? uint8_t(kAnyComponent) : uint8_t(0);
    const std::size_t rowBytes = std::size_t(wide) * bytes, cellBytes = kCCCoverageCell * bytes;
    const auto* pixels = static_cast<const uint8_t*>(data);
    // Word by word: a texel format's bits of interest are found by masking the OR of a cell's row.
    for (uint32_t y = 0; y < high; ++y) {
        const uint8_t* row = pixels + std::size_t(y) * rowBytes;
        uint8_t* cellRow = made.cells_.data() + std::size_t(y / kCCCoverageCell) * made.columns_;
        for (uint32_t column = 0; column < made.columns_; ++column) {
            const std::size_t start = column * cellBytes;
            const uint64_t folded = foldedTexels(row + start, std::min(cellBytes, rowBytes - start));
            cellRow[column] |= uint8_t(((folded & alphaMask) ? kAnyAlpha : 0) |
                                       (folded ? uint8_t(kAnyComponent) : alwaysColour));
        }
    }
    return made;
}

bool CCTextureCoverage::anyInTexels(float s0, float t0, float s1, float t1, uint8_t bits) const {
    if (empty()) return true;
    // Linear filtering reads the texel on each side of a sample; half a texel more absorbs the
    // rounding of the rasteriser's interpolation.
    constexpr float kReach = 1.5f;
    s0 -= kReach, t0 -= kReach, s1 += kReach, t1 += kReach;
    // Beyond the texture the wrap mode decides what is read: count it as drawn.
    if (!(s0 >= 0 && t0 >= 0 && s1 <= float(wide_) && t1 <= float(high_))) return true;
    const uint32_t c0 = std::min(columns_ - 1, uint32_t(s0) / kCCCoverageCell);
    const uint32_t c1 = std::min(columns_ - 1, uint32_t(s1) / kCCCoverageCell);
    const uint32_t r0 = std::min(rows_ - 1, uint32_t(t0) / kCCCoverageCell);
    const uint32_t r1 = std::min(rows_ - 1, uint32_t(t1) / kCCCoverageCell);
    for (uint32_t r = r0; r <= r1; ++r)
        for (uint32_t c = c0; c <= c1; ++c)
            if (cells_[std::size_t(r) * columns_ + c] & bits) return true;
    return false;
}

namespace {

constexpr int kCoverageTilePixels = 32;
constexpr int kCoverageMostTiles = 48; // a side; bigger quads get bigger tiles
// Below this many pixels a quad costs less to shade whole than to cut.
constexpr float kCoverageSmallestArea = 128.0f * 128.0f;

struct CoverageBox {
    int x0, y0, x1, y1; // [x0, x1) x [y0, y1) in framebuffer pixels
};

} // namespace

int ccDrawQuadSkippingEmptyTexels(const ccV3F_C4B_T2F_Quad& quad, const CCTexture2D* texture,
                                  ccBlendFunc blend) {
    auto drawWhole = [] {
        ccDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        return 1;
    };
    // The frame's recording visit only needs the quad; its tiles are cut when it is drawn.
    if (!texture || texture->isMipmapped() || CCFrameDamage::recording()) return drawWhole();
    const CCTextureCoverage& coverage = texture->coverage();
    if (coverage.empty()) return drawWhole();
    uint8_t bits;
    if (blend.src == GL_SRC_ALPHA && blend.dst == GL_ONE_MINUS_SRC_ALPHA)
        bits = CCTextureCoverage::kAnyAlpha;
    else if (blend.src == GL_ONE && blend.dst == GL_ONE_MINUS_SRC_ALPHA)
        bits = CCTextureCoverage::kAnyComponent;
    else
        return drawWhole();
    if (!glIsEnabled(GL_BLEND)) return drawWhole();

    GLfloat modelview[16], projection[16];
    GLint viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Window position and texel position of bl, br, tl (the quad is a parallelogram).
    const ccV3F_C4B_T2F* corners[3] = {&quad.bl, &quad.br, &quad.tl};
    float wx[3], wy[3], ww[3], ts[3], tt[3];
    for (int i = 0; i < 3; ++i) {
        const ccVertex3F& v = corners[i]->vertices;
        float eye[4];
        for (int r = 0; r < 4; ++r)
            eye[r] = modelview[r] * v.x + modelview[4 + r] * v.y + modelview[8 + r] * v.z + modelview[12 + r];
        float clip[4];
        for (int r = 0; r < 4; ++r)
            clip[r] = projection[r] * eye[0] + projection[4 + r] * eye[1] + projection[8 + r] * eye[2] +
                      projection[12 + r] * eye[3];
        ww[i] = clip[3];
        if (!(ww[i] > 0)) return drawWhole();
        wx[i] = float(viewport[0]) + (clip[0] / clip[3] + 1) * 0.5f * float(viewport[2]);
        wy[i] = float(viewport[1]) + (clip[1] / clip[3] + 1) * 0.5f * float(viewport[3]);
        ts[i] = corners[i]->texCoords.u * float(coverage.wide());
        tt[i] = corners[i]->texCoords.v * float(coverage.high());
    }
    // Only an affine picture of the quad maps window tiles to texel boxes simply: the same depth at
    // every corner, and tr where the other three put it.
    if (std::fabs(ww[1] - ww[0]) > 1e-4f * ww[0] || std::fabs(ww[2] - ww[0]) > 1e-4f * ww[0])
        return drawWhole();
    const float ax = wx[1] - wx[0], ay = wy[1] - wy[0]; // along bl -> br
    const float bx = wx[2] - wx[0], by = wy[2] - wy[0]; // along bl -> tl
    const float determinant = ax * by - ay * bx;
    const float trs = ts[1] + ts[2] - ts[0], trt = tt[1] + tt[2] - tt[0];
    if (std::fabs(quad.tr.texCoords.u * float(coverage.wide()) - trs) > 0.01f ||
        std::fabs(quad.tr.texCoords.v * float(coverage.high()) - trt) > 0.01f)
        return drawWhole();
    const ccVertex3F &bl = quad.bl.vertices, &br = quad.br.vertices, &tl = quad.tl.vertices,
                     &tr = quad.tr.vertices;
    if (std::fabs(br.x + tl.x - bl.x - tr.x) > 0.01f || std::fabs(br.y + tl.y - bl.y - tr.y) > 0.01f ||
        tr.z != bl.z || br.z != bl.z || tl.z != bl.z)
        return drawWhole();
    if (std::fabs(determinant) < kCoverageSmallestArea || !std::isfinite(determinant)) return drawWhole();

    const float left = std::min({wx[0], wx[1], wx[2], wx[1] + bx}),
                right = std::max({wx[0], wx[1], wx[2], wx[1] + bx});
    const float bottom = std::min({wy[0], wy[1], wy[2], wy[1] + by}),
                top = std::max({wy[0], wy[1], wy[2], wy[1] + by});
    CoverageBox area{int(std::floor(left)) - 1, int(std::floor(bottom)) - 1, int(std::ceil(right)) + 1,
                     int(std::ceil(top)) + 1};
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    GLint scissor[4] = {0, 0, 0, 0};
    if (scissored) {
        glGetIntegerv(GL_SCISSOR_BOX, scissor);
        area.x0 = std::max(area.x0, scissor[0]), area.y0 = std::max(area.y0, scissor[1]);
        area.x1 = std::min(area.x1, scissor[0] + scissor[2]),
        area.y1 = std::min(area.y1, scissor[1] + scissor[3]);
    }
    area.x0 = std::max(area.x0, viewport[0]), area.y0 = std::max(area.y0, viewport[1]);
    area.x1 = std::min(area.x1, viewport[0] + viewport[2]),
    area.y1 = std::min(area.y1, viewport[1] + viewport[3]);
    if (area.x1 <= area.x0 || area.y1 <= area.y0) return drawWhole();

    const int spanX = area.x1 - area.x0, spanY = area.y1 - area.y0;
    const int tile = std::max({kCoverageTilePixels, (spanX + kCoverageMostTiles - 1) / kCoverageMostTiles,
                               (spanY + kCoverageMostTiles - 1) / kCoverageMostTiles});
    const int columns = (spanX + tile - 1) / tile, rows = (spanY + tile - 1) / tile;
    // A window point's place in the quad: (a, b) with point = bl + a (br - bl) + b (tl - bl).
    auto texelAt = [&](float x, float y, float& s, float& t) {
        const float dx = x - wx[0], dy = y - wy[0];
        const float a = (dx * by - dy * bx) / determinant;
        const float b = (ax * dy - ay * dx) / determinant;
        s = ts[0] + a * (ts[1] - ts[0]) + b * (ts[2] - ts[0]);
        t = tt[0] + a * (tt[1] - tt[0]) + b * (tt[2] - tt[0]);
    };
    bool keep[kCoverageMostTiles][kCoverageMostTiles];
    int kept = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const float x0 = float(area.x0 + c * tile),
                        x1 = float(std::min(area.x1, area.x0 + (c + 1) * tile));
            const float y0 = float(area.y0 + r * tile),
                        y1 = float(std::min(area.y1, area.y0 + (r + 1) * tile));
            float s[4], t[4];
            texelAt(x0, y0, s[0], t[0]);
            texelAt(x1, y0, s[1], t[1]);
            texelAt(x0, y1, s[2], t[2]);
            texelAt(x1, y1, s[3], t[3]);
            keep[r][c] = coverage.anyInTexels(
                std::min({s[0], s[1], s[2], s[3]}), std::min({t[0], t[1], t[2], t[3]}),
                std::max({s[0], s[1], s[2], s[3]}), std::max({t[0], t[1], t[2], t[3]}), bits);
            kept += keep[r][c];
        }
    }
    if (kept == rows * columns) return drawWhole();
    if (kept == 0) return 0;

    // Runs of kept tiles in a row, grown upwards while the next row has the same run.
    CoverageBox boxes[kCoverageMostTiles * kCoverageMostTiles];
    int boxCount = 0;
    int open[kCoverageMostTiles]; // per start column: the box still growing there, or -1
    std::fill(std::begin(open), std::end(open), -1);
    for (int r = 0; r < rows; ++r) {
        int nextOpen[kCoverageMostTiles];
        std::fill(std::begin(nextOpen), std::end(nextOpen), -1);
        for (int c = 0; c < columns;) {
            if (!keep[r][c]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < columns && keep[r][end])
                ++end;
            const int x0 = area.x0 + c * tile, x1 = std::min(area.x1, area.x0 + end * tile);
            const int y1 = std::min(area.y1, area.y0 + (r + 1) * tile);
            const int growing = open[c];
            if (growing >= 0 && boxes[growing].x1 == x1) {
                boxes[growing].y1 = y1;
                nextOpen[c] = growing;
            } else {
                boxes[boxCount] = {x0, area.y0 + r * tile, x1, y1};
                nextOpen[c] = boxCount++;
            }
            c = end;
        }
        std::copy(std::begin(nextOpen), std::end(nextOpen), std::begin(open));
    }

    if (!scissored) glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < boxCount; ++i) {
        const CoverageBox& box = boxes[i];
        glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        ccDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    if (scissored)
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    else
        glDisable(GL_SCISSOR_TEST);
    return boxCount;
}

/*
 * Turns one compressed texture level into RGBA pixels, working entirely in tables local to the
 * call. The stored blocks are first put into row order and their two base colours widened to 8
 * bits. The modulation words then become a weight from 0 to 8 for each pixel of the whole block
 * grid, which at 2 bits per pixel takes a second pass for pixels filled from their neighbours.
 * Last, each output pixel mixes both colours from the four nearest blocks and blends the results
 * by its weight, so the weights must be complete before that loop starts.
 */
#include "platform/media/PvrtcDecoder.h"

#include <algorithm>
#include <array>

namespace {
struct Colour {
    int r, g, b, a; // 8-bit channels
};

struct Block {
    uint32_t modulation;
    uint32_t colours;
};

// The high bits are repeated in the low ones so that the range ends exactly at 0 and 255: 31 gives
// 248 | 7 = 255, and 16 gives 128 | 4 = 132.
int expand5(int v) {
    return (v << 3) | (v >> 2);
}
int expand4(int v) {
    return (v << 4) | v;
}
int expand3(int v) {
    return (v << 5) | (v << 2) | (v >> 1);
}

// Colour A: the low half of the colour word, its bit 0 being the modulation-mode flag.
Colour colourA(uint32_t word) {
    uint32_t c = word & 0xFFFF;
    // Bit 15 marks an opaque colour. Without it three bits go to alpha and the colour channels get
    // fewer. Blue is one bit shorter here than in colour B, because bit 0 holds the flag.
    if (c & 0x8000)
        return {expand5((c >> 10) & 0x1F), expand5((c >> 5) & 0x1F), expand4((c >> 1) & 0xF), 255};
    return {expand4((c >> 8) & 0xF), expand4((c >> 4) & 0xF), expand3((c >> 1) & 0x7),
            expand3((c >> 12) & 0x7)};
}

// Colour B: the high half.
Colour colourB(uint32_t word) {
    uint32_t c = word >> 16;
    if (c & 0x8000) return {expand5((c >> 10) & 0x1F), expand5((c >> 5) & 0x1F), expand5(c & 0x1F), 255};
    return {expand4((c >> 8) & 0xF), expand4((c >> 4) & 0xF), expand4(c & 0xF), expand3((c >> 12) & 0x7)};
}

// Position of block (x, y) in the twiddled order: bits of y and x interleaved (y in the even
// bits) over the shorter side, the remaining high bits of the longer side appended.
uint32_t twiddle(uint32_t x, uint32_t y, uint32_t blocksWide, uint32_t blocksHigh) {
    // Both sides must be powers of two. On an 8 x 4 grid, block (5, 2) interleaves two bits of
    // each coordinate to 6, then adds the remaining x bit, 5 >> 2 = 1, at bit 4: 6 | 16 = 22.
    uint32_t minimum = std::min(blocksWide, blocksHigh);
    uint32_t result = 0;
    uint32_t shift = 0;
    uint32_t bit = 1;
    for (; bit < minimum; bit <<= 1, shift += 2) {
        if (y & bit) result |= 1u << shift;
        if (x & bit) result |= 1u << (shift + 1);
    }
    uint32_t rest = (blocksWide > blocksHigh ? x : y) >> (shift / 2);
    return result | (rest << shift);
}

bool isPowerOfTwo(uint32_t v) {
    return v && !(v & (v - 1));
}
uint32_t nextPowerOfTwo(uint32_t v) {
    uint32_t p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

// Share of colour B, in eighths, for each 2-bit modulation value.
const std::array<int, 4> kWeights = {0, 3, 5, 8};
} // namespace

namespace PvrtcDecoder {

std::size_t dataLength(uint32_t width, uint32_t height, int bitsPerPixel) {
    uint32_t blockWidth = bitsPerPixel == 2 ? 8 : 4;
    // Partial blocks count as whole ones: 10 x 10 at 4 bits per pixel is 3 x 3 blocks, 72 bytes.
    // decode repeats this arithmetic, so the two must change together.
    std::size_t blocksWide = std::max<uint32_t>(2, (width + blockWidth - 1) / blockWidth);
    std::size_t blocksHigh = std::max<uint32_t>(2, (height + 3) / 4);
    return blocksWide * blocksHigh * 8;
}

bool decode(const uint8_t* data, std::size_t length, uint32_t width, uint32_t height, int bitsPerPixel,
            std::vector<uint8_t>& rgba) {
    rgba.clear();
    if (!data || width == 0 || height == 0 || (bitsPerPixel != 2 && bitsPerPixel != 4)) return false;
    // Checked before the block counts are worked out, so the rounding up cannot wrap and the
    // tables below stay bounded.
    if (width > kMaximumSide || height > kMaximumSide) return false;
    const uint32_t blockWidth = bitsPerPixel == 2 ? 8 : 4;
    const uint32_t blockHeight = 4;
    const uint32_t blocksWide = std::max<uint32_t>(2, (width + blockWidth - 1) / blockWidth);
    const uint32_t blocksHigh = std::max<uint32_t>(2, (height + 3) / 4);
    if (length < std::size_t(blocksWide) * blocksHigh * 8) return false;
    // Twiddling addresses a power-of-two grid; other sizes are read as their padded grid.
    const uint32_t gridWide = isPowerOfTwo(blocksWide) ? blocksWide : nextPowerOfTwo(blocksWide);
    const uint32_t gridHigh = isPowerOfTwo(blocksHigh) ? blocksHigh : nextPowerOfTwo(blocksHigh);

    std::vector<Block> blocks(std::size_t(blocksWide) * blocksHigh);
    std::vector<Colour> colourAs(blocks.size()), colourBs(blocks.size());
    const std::size_t available = length / 8;
    for (uint32_t by = 0; by < blocksHigh; ++by) {
        for (uint32_t bx = 0; bx < blocksWide; ++bx) {
            std::size_t index = twiddle(bx, by, gridWide, gridHigh);
            // On a padded grid the twiddled index can pass the end of the data, and the remainder
            // keeps the read inside it. When both block counts are powers of two the index is
            // already in range.
            if (index >= available) index = index % available;
            const uint8_t* p = data + index * 8;
            // Assembled byte by byte, low byte first, so the result depends on neither the host's
            // byte order nor the alignment of the data.
            Block block{uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24,
                        uint32_t(p[4]) | uint32_t(p[5]) << 8 | uint32_t(p[6]) << 16 | uint32_t(p[7]) << 24};
            std::size_t at = std::size_t(by) * blocksWide + bx;
            blocks[at] = block;
            colourAs[at] = colourA(block.colours);
            colourBs[at] = colourB(block.colours);
        }
    }

    // Modulation weight (0..8) and punch-through flag of every pixel of the block grid.
    const uint32_t fullWide = blocksWide * blockWidth, fullHigh = blocksHigh * blockHeight;
    std::vector<int8_t> weights(std::size_t(fullWide) * fullHigh);
    std::vector<uint8_t> punch(weights.size(), 0);
    std::vector<uint8_t> interpolate(weights.size(), 0); // 2 bpp: 1 all neighbours, 2 horizontal, 3 vertical
    for (uint32_t by = 0; by < blocksHigh; ++by) {
        for (uint32_t bx = 0; bx < blocksWide; ++bx) {
            const Block& block = blocks[std::size_t(by) * blocksWide + bx];
            const bool modeFlag = block.colours & 1;
            uint32_t bits = block.modulation;
            for (uint32_t y = 0; y < blockHeight; ++y) {
                for (uint32_t x = 0; x < blockWidth; ++x) {
                    std::size_t at = std::size_t(by * blockHeight + y) * fullWide + bx * blockWidth + x;
                    if (bitsPerPixel == 4) {
                        int value = (block.modulation >> (2 * (y * 4 + x))) & 3;
                        if (modeFlag) {
                            // With the flag set, values 1 and 2 both mean an even blend, and 2
                            // also marks the pixel to be cleared at the end.
                            weights[at] = int8_t(value == 0 ? 0 : value == 3 ? 8 : 4);
                            punch[at] = value == 2;
                        } else {
                            weights[at] = int8_t(kWeights[value]);
                        }
                    } else if (!modeFlag) {
                        weights[at] = (block.modulation >> (y * 8 + x)) & 1 ? 8 : 0;
                    }
                }
            }
            if (bitsPerPixel == 2 && modeFlag) {
                // Interpolated mode: only the checkerboard pixels carry 2-bit values; bit 0 (and
                // bit 20 when bit 0 is set) choose how the others are filled.
                int mode = 1;
                // The mode must be read before the lines below overwrite bits 0 and 20. Each of
                // these is the low bit of a pixel's value, at (0, 0) and (4, 2), and is replaced
                // by a copy of its high bit, so such a pixel has weight 0 or 8.
                if (bits & 1) mode = (bits & (1u << 20)) ? 3 : 2;
                if (bits & 1) {
                    if (bits & (1u << 21))
                        bits |= 1u << 20;
                    else
                        bits &= ~(1u << 20);
                }
                if (bits & 2)
                    bits |= 1;
                else
                    bits &= ~1u;
                for (uint32_t y = 0; y < blockHeight; ++y) {
                    for (uint32_t x = 0; x < blockWidth; ++x) {
                        std::size_t at = std::size_t(by * blockHeight + y) * fullWide + bx * blockWidth + x;
                        interpolate[at] = uint8_t(mode);
                        // Half of the 32 pixels carry a value, which uses up the 32 bits exactly;
                        // the shift must therefore happen only for these pixels.
                        if (((x ^ y) & 1) == 0) {
                            weights[at] = int8_t(kWeights[bits & 3]);
                            bits >>= 2;
                            interpolate[at] = 0;
                        }
                    }
                }
            }
        }
    }
    if (bitsPerPixel == 2) {
        // Neighbours wrap around the grid: x = -1 reads the last column.
        auto weightAt = [&](int64_t x, int64_t y) {
            x = (x + fullWide) % fullWide;
            y = (y + fullHigh) % fullHigh;
            return int(weights[std::size_t(y) * fullWide + std::size_t(x)]);
        };
        // Filling waits until every block is read, since a neighbour may lie in a later block.
        // Block sides are even, so the checkerboard continues across borders and a filled pixel's
        // neighbours always hold weights from the first pass.
        std::vector<int8_t> filled = weights;
        for (uint32_t y = 0; y < fullHigh; ++y) {
            for (uint32_t x = 0; x < fullWide; ++x) {
                std::size_t at = std::size_t(y) * fullWide + x;
                int64_t ix = x, iy = y;
                switch (interpolate[at]) {
                case 1:
                    // Rounded to nearest: neighbours 0, 3, 5 and 8 give (16 + 2) / 4 = 4.
                    filled[at] = int8_t((weightAt(ix - 1, iy) + weightAt(ix + 1, iy) + weightAt(ix, iy - 1) +
                                         weightAt(ix, iy + 1) + 2) /
                                        4);
                    break;
                case 2:
                    filled[at] = int8_t((weightAt(ix - 1, iy) + weightAt(ix + 1, iy) + 1) / 2);
                    break;
                case 3:
                    filled[at] = int8_t((weightAt(ix, iy - 1) + weightAt(ix, iy + 1) + 1) / 2);
                    break;
                default:
                    break;
                }
            }
        }
        weights.swap(filled);
    }

    rgba.resize(std::size_t(width) * height * 4);
    const int64_t halfWidth = blockWidth / 2, halfHeight = blockHeight / 2;
    for (uint32_t y = 0; y < height; ++y) {
        // The block whose centre is above-left of the pixel, and the pixel's distance from it.
        int64_t fy = int64_t(y) - halfHeight;
        // Division truncates towards zero, so the first half block needs -1 set explicitly. For y
        // = 1, fy is -1 and wy is 3; row0 wraps to the last row of blocks and row1 is 0.
        int64_t by0 = fy >= 0 ? fy / blockHeight : -1;
        int64_t wy = fy - by0 * int64_t(blockHeight);
        uint32_t row0 = uint32_t((by0 + blocksHigh) % blocksHigh), row1 = uint32_t((by0 + 1) % blocksHigh);
        for (uint32_t x = 0; x < width; ++x) {
            int64_t fx = int64_t(x) - halfWidth;
            int64_t bx0 = fx >= 0 ? fx / blockWidth : -1;
            int64_t wx = fx - bx0 * int64_t(blockWidth);
            uint32_t col0 = uint32_t((bx0 + blocksWide) % blocksWide),
                     col1 = uint32_t((bx0 + 1) % blocksWide);
            std::size_t p = std::size_t(row0) * blocksWide + col0, q = std::size_t(row0) * blocksWide + col1;
            std::size_t r = std::size_t(row1) * blocksWide + col0, s = std::size_t(row1) * blocksWide + col1;
            // The four shares add up to total. With 4 x 4 blocks, wx = 1 and wy = 3 they are 3, 1,
            // 9 and 3, making 16.
            const int64_t wp = (blockWidth - wx) * (blockHeight - wy), wq = wx * (blockHeight - wy);
            const int64_t wr = (blockWidth - wx) * wy, ws = wx * wy;
            const int64_t total = int64_t(blockWidth) * blockHeight;
            auto mix = [&](const std::vector<Colour>& c, int Colour::*channel) {
                return (c[p].*channel * wp + c[q].*channel * wq + c[r].*channel * wr + c[s].*channel * ws +
                        total / 2) /
                       total;
            };
            // Weights are laid out by the block grid's width, which can exceed the picture's,
            // while the output uses the picture's own width.
            std::size_t at = std::size_t(y) * fullWide + x;
            const int weight = weights[at];
            uint8_t* out = &rgba[(std::size_t(y) * width + x) * 4];
            int Colour::*channels[4] = {&Colour::r, &Colour::g, &Colour::b, &Colour::a};
            for (int i = 0; i < 4; ++i) {
                int64_t a = mix(colourAs, channels[i]), b = mix(colourBs, channels[i]);
                // Rounded blend in eighths: a = 100, b = 200 and weight 3 give (500 + 600 + 4) / 8
                // = 138.
                out[i] = uint8_t((a * (8 - weight) + b * weight + 4) / 8);
            }
            // Colour is cleared along with alpha, and only after the blend, which would otherwise
            // overwrite it.
            if (punch[at]) out[0] = out[1] = out[2] = out[3] = 0;
        }
    }
    return true;
}

} // namespace PvrtcDecoder

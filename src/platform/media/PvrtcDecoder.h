#pragma once
// Software decoding of PVRTC (version 1, 2 and 4 bits per pixel) to 8-bit RGBA.
//
// The GL of this platform has no PVRTC extension, so compressed PVR textures are decoded on the
// CPU and uploaded as plain RGBA. Blocks are stored in Morton (twiddled) order; each block's two
// base colours are bilinearly interpolated between block centres (wrapping around the edges, as
// the format does) and blended per pixel by the modulation data.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace PvrtcDecoder {
// Larger levels are refused: their RGBA would take more than 64 MiB.
inline constexpr uint32_t kMaximumSide = 4096;

// Bytes of compressed data for one level of width x height (blocks never fewer than 2 x 2).
std::size_t dataLength(uint32_t width, uint32_t height, int bitsPerPixel);

// Decodes one level into width x height RGBA pixels (rows top to bottom, straight alpha).
// Answers false, leaving `rgba` empty, when `length` is shorter than dataLength() or the
// arguments are unusable (a size of 0 or above kMaximumSide, bits per pixel other than 2 or 4).
bool decode(const uint8_t* data, std::size_t length, uint32_t width, uint32_t height, int bitsPerPixel,
            std::vector<uint8_t>& rgba);
} // namespace PvrtcDecoder

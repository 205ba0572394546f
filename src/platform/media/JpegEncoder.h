#pragma once
// 8-bit RGBA rows (top row first) to a baseline JPEG file image; the alpha bytes are dropped.
#include <cstdint>
#include <optional>
#include <vector>

namespace JpegEncoder {
// Quality 1..100. Nothing for an empty image.
std::optional<std::vector<uint8_t>> encode(const uint8_t* rgba, uint32_t width, uint32_t height, int quality);
} // namespace JpegEncoder

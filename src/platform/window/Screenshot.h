#pragma once
// Reading a frame back and saving it as a PNG. Blending writes destination alpha, so frames are
// saved as RGB.
#include <GLES/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Screenshot {
// The bound framebuffer's pixels, top row first, three bytes a pixel.
std::vector<uint8_t> readRGB(int width, int height);
// One pixel of the bound framebuffer as r, g, b, a (x, y from the bottom left, GL's origin).
void readPixel(int x, int y, uint8_t rgba[4]);
// Writes an 8-bit RGB PNG; answers false, with `error` set, when the file cannot be written.
bool writePNG(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
              std::string* error = nullptr);
// Reads an 8-bit PNG's size (tests check screenshots with it).
bool readPNGSize(const std::string& path, int* width, int* height, int* channels = nullptr);
// Reads a PNG as 8-bit RGB, top row first.
bool readPNG(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgb);
} // namespace Screenshot

/*
 * Moves pixels between PNG files and one packed buffer of 4 bytes per pixel, rows from the top
 * with no gaps. The packer reads a frame, asks for its opaque bounds, blits that block into a
 * smaller image and later blits the blocks into a page that it writes.
 */
#include "PngImage.h"

#include <png.h>

#include <cstring>

PngImage::PngImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

// The caller's image is replaced only after a full decode, so on false it keeps its old content
// and error holds the path and libpng's message.
bool PngImage::read(const std::string& path, PngImage& out, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = path + ": " + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    PngImage result(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, result.pixels_.data(), 0, nullptr)) {
        error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    out = std::move(result);
    return true;
}

bool PngImage::write(const std::string& path, std::string& error) const {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels_.data(), 0, nullptr)) {
        error = path + ": " + image.message;
        return false;
    }
    return true;
}

bool PngImage::opaqueBounds(int& x, int& y, int& w, int& h) const {
    // The bounds start inverted, so the first visible pixel sets all four; maxX still at -1 means
    // none was found. Columns 3 to 5 give w = 5 - 3 + 1 = 3.
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int row = 0; row < height_; ++row) {
        for (int col = 0; col < width_; ++col) {
            if (pixel(col, row)[3] == 0) continue;
            if (col < minX) minX = col;
            if (col > maxX) maxX = col;
            if (row < minY) minY = row;
            if (row > maxY) maxY = row;
        }
    }
    if (maxX < 0) return false;
    x = minX;
    y = minY;
    w = maxX - minX + 1;
    h = maxY - minY + 1;
    return true;
}

// Nothing is clipped: the block must lie inside both images.
void PngImage::blit(const PngImage& source, int sx, int sy, int w, int h, int dx, int dy) {
    for (int row = 0; row < h; ++row) {
        std::memcpy(pixel(dx, dy + row), source.pixel(sx, sy + row), static_cast<size_t>(w) * 4);
    }
}

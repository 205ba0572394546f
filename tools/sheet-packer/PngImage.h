#pragma once
// An RGBA image with straight alpha, read from and written to PNG files through libpng's
// simplified interface (which writes no time stamps, so the output is reproducible).
#include <cstdint>
#include <string>
#include <vector>

class PngImage {
  public:
    PngImage() = default;
    PngImage(int width, int height);

    static bool read(const std::string& path, PngImage& out, std::string& error);
    bool write(const std::string& path, std::string& error) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    uint8_t* pixel(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }

    // The smallest rectangle holding every pixel with alpha above 0; false when there is none.
    bool opaqueBounds(int& x, int& y, int& w, int& h) const;
    // Copies a w x h block from (sx, sy) of source to (dx, dy) of this image.
    void blit(const PngImage& source, int sx, int sy, int w, int h, int dx, int dy);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

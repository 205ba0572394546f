/*
 * Copies pixels out of GL and moves 8-bit RGB images to and from PNG files. readRGB() turns GL's
 * bottom-up rows into the top-down order that writePNG() stores and readPNG() gives back. Writing
 * uses libpng's row interface with its jumping errors kept inside writeRows(), while both readers
 * use the simplified png_image interface, which reports failure by return value.
 */
#include "platform/window/Screenshot.h"

#include <png.h>

#include <cstdio>
#include <memory>

std::vector<uint8_t> Screenshot::readRGB(int width, int height) {
    std::vector<uint8_t> rgba(std::size_t(width) * height * 4);
    // Rows are packed without padding whatever alignment was set before: at width 3 a row is 12
    // bytes, which an alignment of 8 would pad to 16, past the end of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint8_t> rgb(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // GL's row 0 is the bottom one: with height 4, output row 0 comes from row 3 and output
        // row 3 from row 0.
        const uint8_t* src = rgba.data() + std::size_t(height - 1 - y) * width * 4;
        uint8_t* dst = rgb.data() + std::size_t(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            dst[x * 3] = src[x * 4];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    return rgb;
}

void Screenshot::readPixel(int x, int y, uint8_t rgba[4]) {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

namespace {
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// libpng reports a failure by longjmp: the jump lands in a frame of its own that holds no C++
// object, so nothing with a destructor or a cached register is skipped or clobbered.
bool writeRows(png_structp png, png_infop info, FILE* file, int width, int height, const uint8_t* rgb) {
    // setjmp answers 0 at first and non-zero when libpng jumps back; both paths destroy the
    // structs, so the caller must not use them after this call.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgb + std::size_t(y) * width * 3));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

bool Screenshot::writePNG(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
                          std::string* error) {
    if (width <= 0 || height <= 0 || rgb.size() < std::size_t(width) * height * 3) {
        if (error) *error = "no pixels to write";
        return false;
    }
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        if (error) *error = "cannot open " + path + " for writing";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        if (error) *error = "libpng cannot start";
        return false;
    }
    if (!writeRows(png, info, file.get(), width, height, rgb.data())) {
        if (error) *error = "libpng failed writing " + path;
        return false;
    }
    // Buffered bytes may reach the disk only now, so a full disk can show here; the closer ignores
    // what fclose answers.
    if (std::fflush(file.get()) != 0) {
        if (error) *error = "cannot finish writing " + path;
        return false;
    }
    return true;
}

bool Screenshot::readPNGSize(const std::string& path, int* width, int* height, int* channels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    if (width) *width = int(image.width);
    if (height) *height = int(image.height);
    if (channels) *channels = int(PNG_IMAGE_SAMPLE_CHANNELS(image.format));
    // The pixels were not read, so the reader is still open and has to be freed here.
    png_image_free(&image);
    return true;
}

bool Screenshot::readPNG(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Asking for RGB makes libpng convert other layouts. It must be set before PNG_IMAGE_SIZE,
    // which computes the buffer from it: 2 x 2 pixels need 12 bytes.
    image.format = PNG_FORMAT_RGB;
    rgb->resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb->data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    *width = int(image.width);
    *height = int(image.height);
    return true;
}

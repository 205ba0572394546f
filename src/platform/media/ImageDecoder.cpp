#include "platform/media/ImageDecoder.h"

#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
bool sideAcceptable(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= ImageDecoder::kMaximumSide &&
           height <= ImageDecoder::kMaximumSide;
}

struct PngReadSource {
    const uint8_t* bytes;
    std::size_t size;
    std::size_t offset;
};

void pngReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngReadSource*>(png_get_io_ptr(png));
    if (source->size - source->offset < length) png_error(png, "read past the end of the data");
    std::memcpy(out, source->bytes + source->offset, length);
    source->offset += length;
}

void pngWarning(png_structp, png_const_charp) {}
void pngError(png_structp png, png_const_charp message) {
    logLine(LogLevel::Warning, "ImageDecoder: damaged PNG: %s", message);
    png_longjmp(png, 1);
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};
void jpegErrorExit(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    logLine(LogLevel::Warning, "ImageDecoder: damaged JPEG: %s", message);
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
void jpegOutputMessage(j_common_ptr) {}
} // namespace

namespace ImageDecoder {

bool isPng(const uint8_t* bytes, std::size_t size) {
    return size >= 8 && png_sig_cmp(bytes, 0, 8) == 0;
}
bool isJpeg(const uint8_t* bytes, std::size_t size) {
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}
bool isWebp(const uint8_t* bytes, std::size_t size) {
    return bytes && size > 0 && WebPGetInfo(bytes, size, nullptr, nullptr) != 0;
}

std::optional<Image> decode(const uint8_t* bytes, std::size_t size, const StopRequest& stop) {
    if (!bytes || size == 0) return std::nullopt;
    if (isPng(bytes, size)) return decodePng(bytes, size, stop);
    if (isJpeg(bytes, size)) return decodeJpeg(bytes, size, stop);
    if (isWebp(bytes, size)) return decodeWebp(bytes, size);
    logLine(LogLevel::Warning, "ImageDecoder: unknown image format");
    return std::nullopt;
}

std::optional<ImageSize> headerSize(const uint8_t* bytes, std::size_t size) {
    if (!bytes || size == 0) return std::nullopt;
    if (isPng(bytes, size)) {
        // IHDR comes first, its width and height big-endian right after its type.
        if (size < 24 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return std::nullopt;
        auto word = [bytes](std::size_t at) {
            return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
                   uint32_t(bytes[at + 3]);
        };
        return ImageSize{word(16), word(20)};
    }
    if (isJpeg(bytes, size)) {
        jpeg_decompress_struct info{};
        JpegError error{};
        info.err = jpeg_std_error(&error.manager);
        error.manager.error_exit = jpegErrorExit;
        error.manager.output_message = jpegOutputMessage;
        if (setjmp(error.jump)) {
            jpeg_destroy_decompress(&info);
            return std::nullopt;
        }
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
        jpeg_read_header(&info, TRUE);
        ImageSize found{info.image_width, info.image_height};
        jpeg_destroy_decompress(&info);
        return found;
    }
    int width = 0, height = 0;
    if (WebPGetInfo(bytes, size, &width, &height) && width > 0 && height > 0)
        return ImageSize{uint32_t(width), uint32_t(height)};
    return std::nullopt;
}

std::optional<Image> decodeFile(const std::string& path) {
    std::optional<Data> bytes = FileUtils::readFile(path, kMaximumFileSize);
    if (!bytes) return std::nullopt;
    std::optional<Image> image = decode(bytes->data(), bytes->size());
    if (!image) logLine(LogLevel::Warning, "ImageDecoder: %s holds no image it can decode", path.c_str());
    return image;
}

namespace {
uint32_t nextPowerOfTwo(uint32_t n) {
    uint32_t p = 1;
    while (p < n && p < (1u << 31))
        p <<= 1;
    return p;
}
} // namespace

std::optional<Image> decodePng(const uint8_t* bytes, std::size_t size, const StopRequest& stop) {
    if (!isPng(bytes, size)) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    PngReadSource source{bytes, size, 0};
    Image image;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_set_read_fn(png, &source, pngReadFromMemory);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    int colourType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    if (!sideAcceptable(width, height)) {
        logLine(LogLevel::Warning, "ImageDecoder: PNG of %ux%u refused", unsigned(width), unsigned(height));
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    // Palette images are 8 bits a component once expanded; grey images keep their own depth.
    image.bitsPerComponent = colourType == PNG_COLOR_TYPE_PALETTE ? 8 : bitDepth;
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(width) * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    image.width = width;
    image.height = height;
    image.alpha = alpha ? ImageAlpha::Last : ImageAlpha::None;
    // Room for the rows a power-of-two texture pads the image with, so that padding it takes
    // no second copy; pages never written cost nothing.
    image.pixels.reserve(std::size_t(nextPowerOfTwo(width)) * nextPowerOfTwo(height) * 4);
    image.pixels.resize(std::size_t(width) * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = image.pixels.data() + std::size_t(y) * width * 4;
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            if (stop && stop()) {
                png_destroy_read_struct(&png, &info, nullptr);
                return std::nullopt;
            }
            png_read_row(png, rows[y], nullptr);
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

std::optional<Image> decodeJpeg(const uint8_t* bytes, std::size_t size, const StopRequest& stop) {
    if (!isJpeg(bytes, size)) return std::nullopt;
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    error.manager.output_message = jpegOutputMessage;
    Image image;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!sideAcceptable(info.image_width, info.image_height)) {
        logLine(LogLevel::Warning, "ImageDecoder: JPEG of %ux%u refused", unsigned(info.image_width),
                unsigned(info.image_height));
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    image.width = info.output_width;
    image.height = info.output_height;
    image.alpha = ImageAlpha::None;
    image.pixels.resize(std::size_t(image.width) * image.height * 4);
    while (info.output_scanline < info.output_height) {
        if (stop && stop()) {
            jpeg_destroy_decompress(&info);
            return std::nullopt;
        }
        JSAMPROW row = image.pixels.data() + std::size_t(info.output_scanline) * image.width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

std::optional<Image> decodeWebp(const uint8_t* bytes, std::size_t size) {
    int width = 0, height = 0;
    if (!bytes || !WebPGetInfo(bytes, size, &width, &height)) return std::nullopt;
    if (!sideAcceptable(uint32_t(width), uint32_t(height))) {
        logLine(LogLevel::Warning, "ImageDecoder: WebP of %dx%d refused", width, height);
        return std::nullopt;
    }
    WebPBitstreamFeatures features{};
    if (WebPGetFeatures(bytes, size, &features) != VP8_STATUS_OK) return std::nullopt;
    Image image;
    image.width = uint32_t(width);
    image.height = uint32_t(height);
    image.alpha = features.has_alpha ? ImageAlpha::Last : ImageAlpha::None;
    image.pixels.resize(std::size_t(width) * height * 4);
    if (!WebPDecodeRGBAInto(bytes, size, image.pixels.data(), image.pixels.size(), width * 4)) {
        logLine(LogLevel::Warning, "ImageDecoder: damaged WebP data");
        return std::nullopt;
    }
    return image;
}

namespace {
void pngWriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void pngFlush(png_structp) {}
} // namespace

std::optional<std::vector<uint8_t>> encodePng(const uint8_t* rgba, uint32_t width, uint32_t height,
                                              bool withAlpha) {
    if (!rgba || !sideAcceptable(width, height)) return std::nullopt;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> out;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, pngWriteToVector, pngFlush);
    png_set_IHDR(png, info, width, height, 8, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (uint32_t y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba + std::size_t(y) * width * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace ImageDecoder

void PixelPacking::premultiply(uint8_t* rgba, std::size_t pixelCount) {
    // c * a / 255 rounded, without a division: (x + 128 + ((x + 128) >> 8)) >> 8 is exact for
    // x = c * a in 0..65025, and the loop has no branch, so it vectorises.
    for (std::size_t i = 0; i < pixelCount; ++i, rgba += 4) {
        const unsigned a = rgba[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned x = rgba[c] * a + 128;
            rgba[c] = uint8_t((x + (x >> 8)) >> 8);
        }
    }
}

void PixelPacking::unpremultiply(uint8_t* rgba, std::size_t pixelCount) {
    for (std::size_t i = 0; i < pixelCount; ++i, rgba += 4) {
        const unsigned a = rgba[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            // A channel above its alpha is not premultiplied colour; it saturates.
            const unsigned x = a ? (rgba[c] * 255u + a / 2) / a : 0;
            rgba[c] = uint8_t(x > 255 ? 255 : x);
        }
    }
}

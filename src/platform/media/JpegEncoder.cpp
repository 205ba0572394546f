/*
 * Compresses RGBA rows into a JPEG in memory with libjpeg, one scanline at a time through a
 * three-byte-a-pixel row. libjpeg expects its fatal error callback not to return, so onError jumps
 * back into encode, which then gives nothing.
 */
#include "platform/media/JpegEncoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {
// base must stay the first member: libjpeg holds only a pointer to it, and onError casts that
// pointer back to the whole struct to reach jump.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}
} // namespace

std::optional<std::vector<uint8_t>> JpegEncoder::encode(const uint8_t* rgba, uint32_t width, uint32_t height,
                                                        int quality) {
    if (!rgba || width == 0 || height == 0) return std::nullopt;
    std::vector<uint8_t> row(size_t(width) * 3);
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Nothing below allocates a C++ object between the jump point and a longjmp.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return std::nullopt;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < height) {
        // jpeg_write_scanlines advances next_scanline, which ends the loop. At width 100, scanline
        // 2 starts at byte 800.
        const uint8_t* source = rgba + size_t(info.next_scanline) * width * 4;
        for (uint32_t x = 0; x < width; ++x) {
            row[x * 3 + 0] = source[x * 4 + 0];
            row[x * 3 + 1] = source[x * 4 + 1];
            row[x * 3 + 2] = source[x * 4 + 2];
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Finishing flushes the last bytes and sets buffer and size, so the copy has to come after it.
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

/*
 * Turns the bytes of a TGA image into a record holding a status and, on success, decoded pixels.
 * The file loader reads everything into memory and hands it to the buffer loader, which checks the
 * header, skips to the pixels, allocates, decodes and finally puts the rows in bottom-first order.
 * Each failure sets a status and returns the record at once, so pixels may be missing or partly
 * filled unless the status is TGA_OK. The caller owns the record in either case.
 */
#include "orrery/extras/tilemaps/TGAlib.h"

#include "orrery/support/ZipUtils.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {
// Reads forward through the bytes; a read past the end fails and leaves the cursor.
struct ByteReader {
    const uint8_t* bytes;
    std::size_t length;
    std::size_t at = 0;

    bool read(void* out, std::size_t count) {
        // Since at never exceeds length, the subtraction cannot wrap, whereas at + count could for
        // a huge count.
        if (count > length - at) return false;
        std::memcpy(out, bytes + at, count);
        at += count;
        return true;
    }
    bool skip(std::size_t count) {
        if (count > length - at) return false;
        at += count;
        return true;
    }
};

// Low byte first: 0x40, 0x01 gives 0x0140, which is 320.
uint16_t little16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// TGA stores colour as blue, green, red. Pixels of one or two bytes are left as they are.
void swapRedBlue(uint8_t* pixel, std::size_t bytesPerPixel) {
    if (bytesPerPixel >= 3) std::swap(pixel[0], pixel[2]);
}

bool readUncompressed(ByteReader& in, sImageTGA* info, std::size_t size) {
    if (!in.read(info->imageData, size)) return false;
    const std::size_t bpp = info->bytesPerPixel();
    for (std::size_t i = 0; i + bpp <= size; i += bpp)
        swapRedBlue(info->imageData + i, bpp);
    return true;
}

// A packet is a header byte, whose top bit marks a run and whose low seven bits hold the pixel
// count less one, then pixel data. The first pixel is read together with the header for both
// kinds, so left counts only those still to come. Header 0x82 repeats one pixel three times; 0x02
// is followed by three separate pixels. A packet may cross a row end, and whatever it holds beyond
// the last pixel is ignored.
bool readRunLength(ByteReader& in, sImageTGA* info) {
    const std::size_t bpp = info->bytesPerPixel();
    const std::size_t total = std::size_t(info->width) * info->height;
    // Four bytes are enough because the loader refuses depths above 32 bits before it gets here.
    uint8_t pixel[4] = {};
    std::size_t left = 0;
    bool run = false;
    for (std::size_t i = 0; i < total; ++i) {
        if (left == 0) {
            uint8_t header;
            if (!in.read(&header, 1)) return false;
            run = (header & 0x80) != 0;
            left = header & 0x7F;
            if (!in.read(pixel, bpp)) return false;
            swapRedBlue(pixel, bpp);
        } else {
            --left;
            if (!run) {
                if (!in.read(pixel, bpp)) return false;
                swapRedBlue(pixel, bpp);
            }
        }
        std::memcpy(info->imageData + i * bpp, pixel, bpp);
    }
    return true;
}
} // namespace

sImageTGA* tgaLoadBuffer(const uint8_t* bytes, std::size_t length) {
    auto* info = new (std::nothrow) sImageTGA;
    if (!info) return nullptr;
    ByteReader in{bytes, length};
    uint8_t header[18];
    if (!in.read(header, sizeof header)) {
        info->status = TGA_ERROR_READING_FILE;
        return info;
    }
    const uint8_t idLength = header[0];
    const uint8_t colorMapType = header[1];
    info->type = header[2];
    const uint16_t colorMapLength = little16(header + 5);
    const uint8_t colorMapEntryBits = header[7];
    info->width = little16(header + 12);
    info->height = little16(header + 14);
    info->pixelDepth = header[16];
    // This bit means the rows are stored from the top down, so they must be reversed to make row 0
    // the bottom one.
    info->flipped = (header[17] & 0x20) ? 1 : 0;

    if (info->type != 2 && info->type != 3 && info->type != 10) {
        info->status = info->type == 1 ? TGA_ERROR_INDEXED_COLOR : TGA_ERROR_COMPRESSED_FILE;
        return info;
    }
    if (info->width == 0 || info->height == 0 || info->pixelDepth == 0 || info->pixelDepth % 8 != 0 ||
        info->pixelDepth > 32) {
        info->status = TGA_ERROR_BAD_SIZE;
        return info;
    }
    // The image ID and a colour map (allowed, if useless, in true-colour files) come before the pixels.
    std::size_t skipped = idLength;
    // Entry sizes are rounded up to whole bytes: 256 entries of 15 bits take 512 bytes.
    if (colorMapType == 1) skipped += std::size_t(colorMapLength) * ((colorMapEntryBits + 7) / 8);
    if (!in.skip(skipped)) {
        info->status = TGA_ERROR_READING_FILE;
        return info;
    }
    const std::size_t size = std::size_t(info->width) * info->height * info->bytesPerPixel();
    // The header's dimensions are a claim: the bytes left must be able to hold that many pixels
    // before any memory is taken for them (a packet of run-length data covers at most 128 pixels).
    const std::size_t left = length - in.at;
    const std::size_t bpp = info->bytesPerPixel();
    const std::size_t pixels = std::size_t(info->width) * info->height;
    // The smallest packet is one header byte and one pixel. With 1000 bytes left at 24 bits, 1000
    // / 4 * 128 allows at most 32000 pixels.
    const bool fits = info->type == 10 ? pixels <= left / (bpp + 1) * 128 : size <= left;
    if (!fits) {
        info->status = TGA_ERROR_READING_FILE;
        return info;
    }
    info->imageData = static_cast<uint8_t*>(std::malloc(size));
    if (!info->imageData) {
        info->status = TGA_ERROR_MEMORY;
        return info;
    }
    const bool complete = info->type == 10 ? readRunLength(in, info) : readUncompressed(in, info, size);
    if (!complete) {
        info->status = TGA_ERROR_READING_FILE;
        return info;
    }
    info->status = TGA_OK;
    if (info->flipped) {
        tgaFlipImage(info);
        // The flip reports failure only by leaving flipped set.
        if (info->flipped) info->status = TGA_ERROR_MEMORY;
    }
    return info;
}

sImageTGA* tgaLoadFile(const char* path) {
    unsigned char* bytes = nullptr;
    const int length = ccLoadFileIntoMemory(path, &bytes);
    if (length < 0) {
        auto* info = new (std::nothrow) sImageTGA;
        if (info) info->status = TGA_ERROR_FILE_OPEN;
        return info;
    }
    sImageTGA* info = tgaLoadBuffer(bytes, std::size_t(length));
    // The decoded pixels are in a buffer of their own, so the file's bytes can go.
    std::free(bytes);
    return info;
}

// Swaps rows from the outside in through one spare row; with an odd height the middle row stays
// put. For height 5, rows 0 and 4 are swapped, then 1 and 3.
void tgaFlipImage(sImageTGA* info) {
    const std::size_t rowSize = std::size_t(info->width) * info->bytesPerPixel();
    // malloc(0) may return null, which would look like running out of memory, so at least one byte
    // is requested.
    auto* row = static_cast<uint8_t*>(std::malloc(rowSize ? rowSize : 1));
    if (!row) return;
    for (std::size_t y = 0; y < std::size_t(info->height) / 2; ++y) {
        uint8_t* top = info->imageData + y * rowSize;
        uint8_t* bottom = info->imageData + (std::size_t(info->height) - 1 - y) * rowSize;
        std::memcpy(row, top, rowSize);
        std::memcpy(top, bottom, rowSize);
        std::memcpy(bottom, row, rowSize);
    }
    std::free(row);
    info->flipped = 0;
}

// Accepts null. The pixels come from malloc and the record from new, so each is released by its
// own counterpart.
void tgaFreeImage(sImageTGA* info) {
    if (!info) return;
    std::free(info->imageData);
    delete info;
}

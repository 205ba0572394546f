#pragma once
// A small reader of TGA images: uncompressed true-colour (type 2) and grey (type 3), and
// run-length true-colour (type 10), 8 to 32 bits a pixel in whole bytes. The outcome is the
// record's status; the reader never stops the program. After a load with status 0, row 0 is the
// bottom row of the picture and 24- and 32-bit pixels are red, green, blue (then alpha).
#include <cstddef>
#include <cstdint>

enum {
    TGA_OK = 0,
    TGA_ERROR_FILE_OPEN = 1,
    TGA_ERROR_READING_FILE = 2, // a read error or a file shorter than it claims
    TGA_ERROR_INDEXED_COLOR = 3,
    TGA_ERROR_MEMORY = 4,
    TGA_ERROR_COMPRESSED_FILE = 5, // any other image type
    TGA_ERROR_BAD_SIZE = 6,        // width or height 0, or a depth that is not 8, 16, 24 or 32 bits
};

struct sImageTGA {
    int32_t status = TGA_ERROR_READING_FILE;
    uint8_t type = 0;
    uint8_t pixelDepth = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t* imageData = nullptr; // owned; null until the pixel buffer is allocated
    int32_t flipped = 0;

    std::size_t bytesPerPixel() const { return pixelDepth / 8; }
};

// A new record (free it with tgaFreeImage whatever its status), or null when the record itself
// cannot be allocated.
sImageTGA* tgaLoadFile(const char* path);
// The same from bytes in memory (the file reader and the fuzz target share it).
sImageTGA* tgaLoadBuffer(const uint8_t* bytes, std::size_t length);
// Reverses the order of the rows and clears `flipped`; leaves it set when out of memory.
void tgaFlipImage(sImageTGA* info);
void tgaFreeImage(sImageTGA* info);

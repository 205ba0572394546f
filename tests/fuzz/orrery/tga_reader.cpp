// TGA images from untrusted bytes: header sizes, depths and run-length packets are never trusted.
#include "orrery/extras/tilemaps/TGAlib.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sImageTGA* info = tgaLoadBuffer(data, size);
    if (info && info->status == TGA_OK) {
        const std::size_t length = std::size_t(info->width) * info->height * info->bytesPerPixel();
        volatile uint8_t sink = info->imageData[length - 1];
        (void)sink;
    }
    tgaFreeImage(info);
    return 0;
}

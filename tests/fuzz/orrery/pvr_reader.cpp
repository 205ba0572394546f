// PVR headers and level listings from untrusted bytes, with every compressed level decoded the
// way the texture would: no read past the data, no endless loop, no huge allocation.
#include "orrery/textures/CCTexturePVR.h"
#include "platform/media/PvrtcDecoder.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (bool npot : {true, false}) {
        CCPVRListing listing;
        if (!CCTexturePVR::listLevels(data, size, CCPVRCapabilities{npot, true}, listing)) continue;
        const CCPVRPixelFormatInfo& info = CCTexturePVR::kPixelFormats[listing.tableFormatIndex];
        uint32_t width = listing.width, height = listing.height;
        std::vector<uint8_t> rgba;
        volatile uint8_t sink = 0;
        for (int i = 0; i < listing.numberOfMipmaps; ++i) {
            const CCPVRMipmap& level = listing.mipmaps[i];
            if (level.len > 0) sink = sink ^ level.address[level.len - 1];
            if (info.compressed)
                PvrtcDecoder::decode(level.address, level.len, width, height, int(info.bitsPerPixel), rgba);
            width = width > 1 ? width / 2 : 1;
            height = height > 1 ? height / 2 : 1;
        }
    }
    return 0;
}

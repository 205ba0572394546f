// Any bytes through the WAV reader: it must answer, never crash, and never hand out more audio
// than the input held.
#include "platform/sound/WavReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WavReader::Result result = WavReader::readMemory(data, size);
    if (result.status == WavReader::Status::Ok) {
        if (result.size < 0 || static_cast<size_t>(result.size) > size) std::abort();
        if (result.channels < 1 || result.channels > 2) std::abort();
        if (result.bitsPerSample != 8 && result.bitsPerSample != 16) std::abort();
        // Touch every byte handed out.
        uint8_t sum = 0;
        for (int32_t i = 0; i < result.size; ++i)
            sum += static_cast<const uint8_t*>(result.samples)[i];
        volatile uint8_t sink = sum;
        (void)sink;
    } else if (result.samples) {
        std::abort();
    }
    std::free(result.samples);
    return 0;
}

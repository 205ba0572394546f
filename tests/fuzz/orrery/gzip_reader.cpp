// Gzip files (the file reader's code, on bytes in memory) and in-memory zlib or gzip streams from
// untrusted bytes: streams that end early or never end are failures, sizes are capped.
#include "foundation/Log.h"
#include "orrery/support/ZipUtils.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        Log::setSink([](const Log::Line&) {}); // damaged input logs by design
        return true;
    }();
    (void)quiet;
    unsigned char* out = nullptr;
    unsigned inflated = ccInflateBufferWithHint(data, unsigned(size), &out, 64);
    if (inflated > 0 && out) {
        volatile unsigned char sink = out[inflated - 1];
        (void)sink;
    }
    std::free(out);
    out = nullptr;

    int length = ccInflateGZipBuffer(data, size, &out, "input.gz");
    if (length > 0 && out) {
        volatile unsigned char sink = out[length - 1];
        (void)sink;
    }
    std::free(out);
    return 0;
}

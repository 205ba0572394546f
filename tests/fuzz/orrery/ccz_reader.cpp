// CCZ headers and streams from untrusted bytes: the claimed length is never trusted.
#include "orrery/support/ZipUtils.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    unsigned char* out = nullptr;
    int length = ccInflateCCZBuffer(data, size, &out);
    if (length > 0 && out) {
        volatile unsigned char sink = out[length - 1];
        (void)sink;
    }
    std::free(out);
    return 0;
}

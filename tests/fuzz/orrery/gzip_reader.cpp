// Gzip files (through zlib's file reader) and in-memory zlib or gzip streams from untrusted bytes:
// streams that end early or never end are failures, sizes are capped.
#include "orrery/support/ZipUtils.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    unsigned char* out = nullptr;
    unsigned inflated = ccInflateBufferWithHint(data, unsigned(size), &out, 64);
    if (inflated > 0 && out) {
        volatile unsigned char sink = out[inflated - 1];
        (void)sink;
    }
    std::free(out);
    out = nullptr;

    int descriptor = memfd_create("gzip_reader", 0);
    if (descriptor < 0) return 0;
    if (size > 0 && write(descriptor, data, size) != ssize_t(size)) {
        close(descriptor);
        return 0;
    }
    lseek(descriptor, 0, SEEK_SET);
    int length = ccInflateGZipDescriptor(descriptor, &out);
    if (length > 0 && out) {
        volatile unsigned char sink = out[length - 1];
        (void)sink;
    }
    std::free(out);
    return 0;
}

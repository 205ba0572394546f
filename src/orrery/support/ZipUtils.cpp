#include "orrery/support/ZipUtils.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr const char* kSource = "libs/Orrery/Support/ZipUtils";
constexpr std::size_t kGZipFirstChunk = 512 * 1024;
constexpr unsigned kCCZHeaderLength = 16;

uint32_t readBigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint16_t readBigEndian16(const unsigned char* p) {
    return uint16_t((p[0] << 8) | p[1]);
}
} // namespace

int ccLoadFileIntoMemory(const char* path, unsigned char** out) {
    PELLO_ASSERT(out != nullptr, kSource, "ccLoadFileIntoMemory: invalid 'out' parameter");
    *out = nullptr;
    if (!path) return -1;
    FILE* file = std::fopen(path, "rb");
    if (!file) return -1;
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    // A folder, a pipe or a file beyond what an int can report is not a file we read whole.
    if (length < 0 || length > 0x7FFFFFFFL || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return -1;
    }
    auto* buffer = static_cast<unsigned char*>(std::malloc(length > 0 ? size_t(length) : 1));
    if (!buffer) {
        std::fclose(file);
        return -1;
    }
    size_t read = std::fread(buffer, 1, size_t(length), file);
    std::fclose(file);
    if (read != size_t(length)) {
        std::free(buffer);
        return -1;
    }
    *out = buffer;
    return int(length);
}

namespace {
int inflateGZip(gzFile file, const char* name, unsigned char** out) {
    size_t chunk = kGZipFirstChunk;
    size_t total = chunk;
    size_t used = 0;
    auto* buffer = static_cast<unsigned char*>(std::malloc(total));
    if (!buffer) {
        gzclose(file);
        return -1;
    }
    for (;;) {
        int bytes = gzread(file, buffer + used, unsigned(chunk));
        if (bytes < 0) {
            orreryLog(LogLevel::Warning, "ccInflateGZipFile: cannot read %s: damaged gzip data", name);
            std::free(buffer);
            gzclose(file);
            return -1;
        }
        if (bytes == 0) break;
        used += size_t(bytes);
        if (size_t(bytes) < chunk) break;
        if (total >= kZipMaximumInflatedLength) {
            orreryLog(LogLevel::Warning, "ccInflateGZipFile: %s unpacks to more than %zu bytes; refused", name,
                      kZipMaximumInflatedLength);
            std::free(buffer);
            gzclose(file);
            return -1;
        }
        chunk *= 2;
        if (total + chunk > kZipMaximumInflatedLength) chunk = kZipMaximumInflatedLength - total;
        total += chunk;
        auto* grown = static_cast<unsigned char*>(std::realloc(buffer, total));
        if (!grown) {
            std::free(buffer);
            gzclose(file);
            return -1;
        }
        buffer = grown;
    }
    // zlib reports a stream cut short only at the end ("unexpected end of file"): such a file is
    // damaged, and its partial content must not pass for the whole.
    int error = Z_OK;
    gzerror(file, &error);
    int closed = gzclose(file);
    if (error != Z_OK || closed != Z_OK) {
        orreryLog(LogLevel::Warning, "ccInflateGZipFile: %s is damaged or cut short (zlib error %d)", name,
                  error != Z_OK ? error : closed);
        std::free(buffer);
        return -1;
    }
    *out = buffer;
    return int(used);
}
} // namespace

int ccInflateGZipFile(const char* path, unsigned char** out) {
    PELLO_ASSERT(out != nullptr, kSource, "ccInflateGZipFile: invalid 'out' parameter");
    *out = nullptr;
    if (!path) return -1;
    gzFile file = gzopen(path, "rb");
    if (!file) return -1;
    return inflateGZip(file, path, out);
}

int ccInflateGZipDescriptor(int descriptor, unsigned char** out) {
    PELLO_ASSERT(out != nullptr, kSource, "ccInflateGZipFile: invalid 'out' parameter");
    *out = nullptr;
    gzFile file = gzdopen(descriptor, "rb");
    if (!file) {
        close(descriptor);
        return -1;
    }
    return inflateGZip(file, "(stream)", out);
}

int ccInflateCCZBuffer(const unsigned char* data, std::size_t length, unsigned char** out) {
    *out = nullptr;
    if (!data || length < kCCZHeaderLength) {
        orreryLog(LogLevel::Warning, "ccInflateCCZFile: file too short for its header");
        return -1;
    }
    if (std::memcmp(data, "CCZ!", 4) != 0) {
        orreryLog(LogLevel::Warning, "ccInflateCCZFile: not a CCZ file");
        return -1;
    }
    uint16_t method = readBigEndian16(data + 4);
    uint16_t version = readBigEndian16(data + 6);
    if (version > 2) {
        orreryLog(LogLevel::Warning, "ccInflateCCZFile: unsupported version %u", unsigned(version));
        return -1;
    }
    if (method != 0) {
        orreryLog(LogLevel::Warning, "ccInflateCCZFile: unsupported compression method %u", unsigned(method));
        return -1;
    }
    uint32_t claimed = readBigEndian32(data + 12);
    if (claimed > kZipMaximumInflatedLength) {
        orreryLog(LogLevel::Warning, "ccInflateCCZFile: header claims %u bytes, more than the limit of %zu; refused", claimed,
                  kZipMaximumInflatedLength);
        return -1;
    }
    auto* buffer = static_cast<unsigned char*>(std::malloc(claimed > 0 ? claimed : 1));
    if (!buffer) return -1;
    uLongf produced = claimed;
    int result = uncompress(buffer, &produced, data + kCCZHeaderLength, uLong(length - kCCZHeaderLength));
    // A stream shorter than its header's claim would leave the rest of the buffer undefined.
    if (result != Z_OK || produced != claimed) {
        orreryLog(LogLevel::Warning, "ccInflateCCZFile: damaged data (zlib error %d, %lu of %u bytes)", result,
                  static_cast<unsigned long>(produced), claimed);
        std::free(buffer);
        return -1;
    }
    *out = buffer;
    return int(claimed);
}

int ccInflateCCZFile(const char* path, unsigned char** out) {
    PELLO_ASSERT(out != nullptr, kSource, "ccInflateCCZFile: invalid 'out' parameter");
    *out = nullptr;
    unsigned char* compressed = nullptr;
    int length = ccLoadFileIntoMemory(path, &compressed);
    if (length < 0) return -1;
    int result = ccInflateCCZBuffer(compressed, size_t(length), out);
    std::free(compressed);
    return result;
}

unsigned int ccInflateBufferWithHint(const unsigned char* data, unsigned int length, unsigned char** out,
                                     unsigned int outLengthHint) {
    *out = nullptr;
    if (!data) return 0;
    size_t bufferSize = outLengthHint > 0 ? outLengthHint : 1;
    if (bufferSize > kZipMaximumInflatedLength) bufferSize = kZipMaximumInflatedLength;
    auto* buffer = static_cast<unsigned char*>(std::malloc(bufferSize));
    if (!buffer) return 0;

    z_stream stream{};
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = length;
    stream.next_out = buffer;
    stream.avail_out = uInt(bufferSize);
    // 15 + 32: a zlib or a gzip header, recognised automatically.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        std::free(buffer);
        return 0;
    }
    bool ok = false;
    for (;;) {
        int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            ok = true;
            break;
        }
        if (result == Z_NEED_DICT || result == Z_DATA_ERROR || result == Z_MEM_ERROR ||
            result == Z_STREAM_ERROR) {
            orreryLog(LogLevel::Warning, "ccInflateBuffer: damaged data (zlib error %d)", result);
            break;
        }
        // With output room left, inflate stops only for want of input: the stream ends early,
        // and growing the buffer would never finish it.
        if (stream.avail_out > 0) {
            orreryLog(LogLevel::Warning, "ccInflateBuffer: the stream ends before its end marker");
            break;
        }
        if (bufferSize >= kZipMaximumInflatedLength) {
            orreryLog(LogLevel::Warning, "ccInflateBuffer: content larger than %zu bytes; refused", kZipMaximumInflatedLength);
            break;
        }
        size_t grownSize = bufferSize * 2;
        if (grownSize > kZipMaximumInflatedLength) grownSize = kZipMaximumInflatedLength;
        auto* grown = static_cast<unsigned char*>(std::realloc(buffer, grownSize));
        if (!grown) break;
        buffer = grown;
        stream.next_out = buffer + bufferSize;
        stream.avail_out = uInt(grownSize - bufferSize);
        bufferSize = grownSize;
    }
    size_t produced = bufferSize - stream.avail_out;
    if (inflateEnd(&stream) != Z_OK) ok = false;
    if (!ok) {
        std::free(buffer);
        return 0;
    }
    *out = buffer;
    return unsigned(produced);
}

unsigned int ccInflateBuffer(const unsigned char* data, unsigned int length, unsigned char** out) {
    return ccInflateBufferWithHint(data, length, out, 256 * 1024);
}

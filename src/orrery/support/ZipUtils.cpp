/*
 * Reads whole files and unpacks gzip, CCZ and in-memory zlib data into malloc'd buffers. The
 * path-based inflaters load the packed file through ccLoadFileIntoMemory, pass the bytes to their
 * in-memory counterpart and then free the packed copy. The gzip and hinted inflaters double their
 * output buffer until the stream ends, whereas the CCZ one allocates once from the length in its
 * header. Output is capped at kZipMaximumInflatedLength, which keeps lengths within the int
 * results. *out is cleared before any work and set again only on success, so a failure leaves it
 * null.
 */
#include "orrery/support/ZipUtils.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include <algorithm>

namespace {
constexpr const char* kZipUtilsSource = "libs/Orrery/Support/ZipUtils";
// Upper bound for the first gzip output buffer, and also the slack that ccInflateGZipFile allows
// on a packed file's size.
constexpr std::size_t kGZipFirstChunk = 512 * 1024;
constexpr unsigned kCCZHeaderLength = 16;

// Each byte is widened before shifting, since a first byte of 0x80 or more shifted by 24 would not
// fit a signed int. Bytes 00 01 00 00 give 65536.
uint32_t readBigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint16_t readBigEndian16(const unsigned char* p) {
    return uint16_t((p[0] << 8) | p[1]);
}
} // namespace

int ccLoadFileIntoMemory(const char* path, unsigned char** out) {
    PELLO_ASSERT(out != nullptr, kZipUtilsSource, "ccLoadFileIntoMemory: invalid 'out' parameter");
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
    if (std::size_t(length) > kLoadFileMaximumSize) {
        orreryLog(LogLevel::Warning,
                  "ccLoadFileIntoMemory: %s is %ld bytes, more than such a file may hold (%zu); not read",
                  path, length, kLoadFileMaximumSize);
        std::fclose(file);
        return -1;
    }
    // An empty file still gets a one-byte block, so success with length 0 hands back a non-null
    // buffer.
    auto* buffer = static_cast<unsigned char*>(std::malloc(length > 0 ? size_t(length) : 1));
    if (!buffer) {
        std::fclose(file);
        return -1;
    }
    size_t read = std::fread(buffer, 1, size_t(length), file);
    std::fclose(file);
    // A short read counts as failure, so a caller never sees a buffer whose tail was not filled.
    if (read != size_t(length)) {
        std::free(buffer);
        return -1;
    }
    *out = buffer;
    return int(length);
}

namespace {
// The length test comes first, so the two magic bytes are read only when both exist. The inflate
// loop relies on this when it probes the bytes left after a member.
bool isGZipMember(const unsigned char* data, std::size_t length) {
    return length >= 2 && data[0] == 0x1F && data[1] == 0x8B;
}
} // namespace

// Data without the gzip magic is copied rather than returned as is, so the result is a separate
// block for the caller to free in both cases. Null data is accepted only with length 0, which
// yields an empty buffer and 0.
int ccInflateGZipBuffer(const unsigned char* data, std::size_t length, unsigned char** out,
                        const char* name) {
    PELLO_ASSERT(out != nullptr, kZipUtilsSource, "ccInflateGZipFile: invalid 'out' parameter");
    *out = nullptr;
    if (!data && length > 0) return -1;
    if (!name) name = "(buffer)";
    if (!isGZipMember(data, length)) {
        // As zlib's file reader does: bytes without a gzip header are the content itself.
        if (length > kZipMaximumInflatedLength) {
            orreryLog("ccInflateGZipFile: %s unpacks to more than %zu bytes; refused", name,
                      kZipMaximumInflatedLength);
            return -1;
        }
        auto* copy = static_cast<unsigned char*>(std::malloc(length > 0 ? length : 1));
        if (!copy) return -1;
        if (length > 0) std::memcpy(copy, data, length);
        *out = copy;
        return int(length);
    }
    // zlib counts input in a 32-bit uInt; a longer input would be truncated by the cast below.
    if (length > UINT32_MAX) return -1;
    // Grown by doubling: most streams are small, and a stream's own claims are not trusted.
    std::size_t total = std::min<std::size_t>(kGZipFirstChunk, std::max<std::size_t>(4 * length, 4096));
    // The first size is four times the input, held between 4096 bytes and 512 KB: 100 packed bytes
    // start with 4096, 50000 with 200000, and 200000 with 524288.
    auto* buffer = static_cast<unsigned char*>(std::malloc(total));
    if (!buffer) return -1;
    z_stream stream{};
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = uInt(length);
    stream.next_out = buffer;
    stream.avail_out = uInt(total);
    // 15 + 16: a gzip header only.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        std::free(buffer);
        return -1;
    }
    // Null means success. A non-empty text is logged after the loop; an empty one marks a failure
    // that gets no further log line there.
    const char* failure = nullptr;
    int zlibError = Z_OK;
    for (;;) {
        int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            // Members follow one another; anything else after a member is ignored, as zlib's
            // file reader ignores it.
            if (!isGZipMember(stream.next_in, stream.avail_in)) break;
            // The reset clears the decoder state but keeps the input and output positions, so the
            // next member's content is appended directly after the previous one's.
            inflateReset(&stream);
            continue;
        }
        if (result != Z_OK && result != Z_BUF_ERROR) {
            failure = "damaged";
            zlibError = result;
            break;
        }
        // Z_BUF_ERROR is not fatal by itself: with the output full it only means more room is
        // needed, and control goes on to the growth step below.
        if (stream.avail_out > 0) {
            // Output room left and no progress: the input ended before the stream did.
            if (stream.avail_in == 0 || result == Z_BUF_ERROR) {
                failure = "cut short";
                zlibError = Z_BUF_ERROR;
                break;
            }
            continue;
        }
        if (total >= kZipMaximumInflatedLength) {
            orreryLog(LogLevel::Warning, "ccInflateGZipFile: %s unpacks to more than %zu bytes; refused",
                      name, kZipMaximumInflatedLength);
            failure = "";
            break;
        }
        std::size_t grownSize = std::min(total * 2, kZipMaximumInflatedLength);
        // The result goes into a separate pointer because a failed realloc leaves the old block
        // allocated, and the cleanup after the loop still has to free it.
        auto* grown = static_cast<unsigned char*>(std::realloc(buffer, grownSize));
        if (!grown) {
            failure = "";
            break;
        }
        buffer = grown;
        // realloc may move the block, so the write position is rebuilt from the new base. The old
        // total is the number of bytes already written, as growth happens only when the buffer is
        // full.
        stream.next_out = buffer + total;
        stream.avail_out = uInt(grownSize - total);
        total = grownSize;
    }
    // Counted from the buffer rather than from the stream's own total, which inflateReset sets
    // back to zero at each further member.
    std::size_t used = total - stream.avail_out;
    inflateEnd(&stream);
    if (failure) {
        if (*failure)
            orreryLog("ccInflateGZipFile: %s is damaged or cut short (zlib error %d)", name, zlibError);
        std::free(buffer);
        return -1;
    }
    *out = buffer;
    return int(used);
}

int ccInflateGZipFile(const char* path, unsigned char** out) {
    PELLO_ASSERT(out != nullptr, kZipUtilsSource, "ccInflateGZipFile: invalid 'out' parameter");
    *out = nullptr;
    if (!path) return -1;
    struct stat status {};
    if (::stat(path, &status) != 0) return -1;
    // A gzip file is never much larger than what it unpacks to.
    if (status.st_size > off_t(kZipMaximumInflatedLength + kGZipFirstChunk)) {
        orreryLog("ccInflateGZipFile: %s is larger than %zu bytes; refused", path, kZipMaximumInflatedLength);
        return -1;
    }
    unsigned char* packed = nullptr;
    int length = ccLoadFileIntoMemory(path, &packed);
    if (length < 0) return -1;
    int result = ccInflateGZipBuffer(packed, std::size_t(length), out, path);
    // The unpacked result never shares memory with the packed bytes, so they can be freed whether
    // or not inflating succeeded.
    std::free(packed);
    return result;
}

// The header is 16 bytes, big-endian: "CCZ!", the method at 4, the version at 6 and the unpacked
// length at 12; the zlib stream follows. Bytes 8 to 11 are not looked at. The caller must pass a
// non-null out.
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
        orreryLog(LogLevel::Warning,
                  "ccInflateCCZFile: header claims %u bytes, more than the limit of %zu; refused", claimed,
                  kZipMaximumInflatedLength);
        return -1;
    }
    // Deflate makes at most about 1032 bytes of one: a larger claim is damage, refused before a
    // few bytes of header can make the reader allocate tens of megabytes.
    constexpr uint64_t kDeflateMaximumRatio = 1032, kSlack = 1024;
    uint64_t packed = length - kCCZHeaderLength;
    // With 100 packed bytes the largest accepted claim is 100 * 1032 + 1024 = 104224. The 64-bit
    // product matters, as 32 bits would overflow from a little over 4 MB of packed data.
    if (claimed > packed * kDeflateMaximumRatio + kSlack) {
        orreryLog("ccInflateCCZFile: header claims %u bytes, more than %llu packed bytes can hold; refused",
                  claimed, static_cast<unsigned long long>(packed));
        return -1;
    }
    auto* buffer = static_cast<unsigned char*>(std::malloc(claimed > 0 ? claimed : 1));
    if (!buffer) return -1;
    // Goes in as the buffer's capacity and comes back as the number of bytes written.
    uLongf produced = claimed;
    int result = uncompress(buffer, &produced, data + kCCZHeaderLength, uLong(length - kCCZHeaderLength));
    // A stream shorter than its header's claim would leave the rest of the buffer undefined.
    if (result != Z_OK || produced != claimed) {
        orreryLog(LogLevel::Warning, "ccInflateCCZFile: damaged data (zlib error %d, %lu of %u bytes)",
                  result, static_cast<unsigned long>(produced), claimed);
        std::free(buffer);
        return -1;
    }
    *out = buffer;
    return int(claimed);
}

int ccInflateCCZFile(const char* path, unsigned char** out) {
    PELLO_ASSERT(out != nullptr, kZipUtilsSource, "ccInflateCCZFile: invalid 'out' parameter");
    *out = nullptr;
    unsigned char* compressed = nullptr;
    int length = ccLoadFileIntoMemory(path, &compressed);
    if (length < 0) return -1;
    int result = ccInflateCCZBuffer(compressed, size_t(length), out);
    std::free(compressed);
    return result;
}

// The hint only sets the first buffer size, so a wrong one costs reallocations, not correctness.
// Decoding stops at the end of the first stream, and later bytes are ignored, unlike in
// ccInflateGZipBuffer. A stream that unpacks to nothing also returns 0, but with *out set to a
// buffer the caller must free; a null *out is what marks failure.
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
        // Z_BUF_ERROR is left out on purpose: whether it means missing input or a full buffer is
        // decided by the room left, tested next.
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
            orreryLog(LogLevel::Warning, "ccInflateBuffer: content larger than %zu bytes; refused",
                      kZipMaximumInflatedLength);
            break;
        }
        // Content of 900 KB with a 256 KB hint grows to 512 KB and then 1 MB. The clamp makes the
        // last size exactly the limit, which the check above then recognises.
        size_t grownSize = bufferSize * 2;
        if (grownSize > kZipMaximumInflatedLength) grownSize = kZipMaximumInflatedLength;
        auto* grown = static_cast<unsigned char*>(std::realloc(buffer, grownSize));
        // ok is still false here, so the old block, which realloc left in place, is freed below.
        if (!grown) break;
        buffer = grown;
        stream.next_out = buffer + bufferSize;
        stream.avail_out = uInt(grownSize - bufferSize);
        bufferSize = grownSize;
    }
    size_t produced = bufferSize - stream.avail_out;
    // Runs on success and failure alike, since zlib's internal state is allocated separately from
    // the output buffer.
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

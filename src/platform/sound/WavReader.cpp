/*
 * Turns a RIFF WAVE file, or the same bytes in memory, into one malloc block of raw samples plus
 * the numbers needed to play it. Both entry points wrap their source in a FILE and hand it to
 * readStream, which walks the chunks until it has a format and a data chunk, checks the format,
 * and only then allocates and copies. Broken structure gives Damaged and an intact but unsupported
 * format gives Refused. Failures leave through fail, whose result carries no samples, so the
 * receiver has memory to free only after Ok.
 */
#include "platform/sound/WavReader.h"

#include <string>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// The bytes are combined by value, so the result does not depend on the machine's byte order or on
// the pointer's alignment.
uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// Each byte is widened to unsigned before its shift, as a top byte of 0x80 or more shifted by 24
// would not fit a signed int. The bytes 44 AC 00 00 (hex) give 0xAC44, a rate of 44100.
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

WavReader::Result fail(WavReader::Status status, std::string reason) {
    WavReader::Result result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

// Seeks from the start each time, so no caller depends on where the last read stopped. A short
// read counts as failure. The offset is checked against long first, because fseek takes a long and
// that may have only 32 bits.
bool readAt(std::FILE* file, uint64_t offset, void* into, std::size_t count) {
    if (offset > static_cast<uint64_t>(std::numeric_limits<long>::max())) return false;
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return false;
    return std::fread(into, 1, count, file) == count;
}

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};
} // namespace

WavReader::Result WavReader::readFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return fail(Status::Unreadable, "cannot open the file");
    Result result;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long end = std::ftell(file);
        // The error value is tested before the cast: -1 as an unsigned number would look like an
        // enormous file and be reported as Damaged.
        if (end < 0)
            result = fail(Status::Unreadable, "cannot read the file");
        else if (static_cast<uint64_t>(end) > kMaximumFileSize)
            result = fail(Status::Damaged, std::to_string(end) + " bytes, more than a sound file may hold");
        else
            result = readStream(file, static_cast<uint64_t>(end));
    } else {
        result = fail(Status::Unreadable, "cannot read the file");
    }
    std::fclose(file);
    return result;
}

WavReader::Result WavReader::readMemory(const uint8_t* bytes, std::size_t size) {
    // Empty input is answered here as a cut-off header, without asking fmemopen for a stream over
    // no bytes.
    if (size == 0 || !bytes) return fail(Status::Damaged, "truncated header");
    // The cast only satisfies fmemopen's signature; the stream is opened for reading and the bytes
    // are not written. The samples are copied out, so the result may outlive them.
    std::FILE* file = fmemopen(const_cast<uint8_t*>(bytes), size, "rb");
    if (!file) return fail(Status::Unreadable, "cannot read the data");
    Result result = readStream(file, size);
    std::fclose(file);
    return result;
}

WavReader::Result WavReader::readStream(std::FILE* file, uint64_t fileSize) {
    uint8_t header[12];
    if (fileSize < sizeof header || !readAt(file, 0, header, sizeof header))
        return fail(Status::Damaged, "truncated header");
    if (std::memcmp(header, "RIFX", 4) == 0) return fail(Status::Refused, "big-endian samples");
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
        return fail(Status::Damaged, "not a RIFF WAVE file");

    Format format;
    bool haveFormat = false;
    uint64_t dataOffset = 0;
    uint64_t dataSize = 0;
    bool haveData = false;
    uint64_t offset = sizeof header;
    // The chunks may come in either order, and the walk stops once both are found, so whatever
    // follows them is not looked at. Each round moves on by at least the 8 header bytes, so even
    // chunks of size zero bring the loop to an end.
    while (!(haveFormat && haveData)) {
        if (offset >= fileSize) break;
        uint8_t chunk[8];
        if (fileSize - offset < sizeof chunk || !readAt(file, offset, chunk, sizeof chunk))
            return fail(Status::Damaged, "truncated header");
        uint32_t chunkSize = le32(chunk + 4);
        // The sum is made in 64 bits, so a chunk size near 4 GB cannot wrap round and slip past
        // the bounds checks below.
        uint64_t body = offset + sizeof chunk;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16) return fail(Status::Damaged, "format chunk too short");
            uint8_t fmt[40] = {};
            // Reads at most the 40 bytes the extensible form needs. A plain chunk of 16 or 18
            // bytes is read whole and the rest of the buffer stays zero.
            std::size_t wanted = chunkSize < sizeof fmt ? chunkSize : sizeof fmt;
            if (body + wanted > fileSize || !readAt(file, body, fmt, wanted))
                return fail(Status::Damaged, "truncated header");
            format.tag = le16(fmt);
            format.channels = le16(fmt + 2);
            format.sampleRate = le32(fmt + 4);
            format.blockAlign = le16(fmt + 12);
            format.bitsPerSample = le16(fmt + 14);
            if (format.tag == kFormatExtensible) {
                // The real format code is the first word of the sub-format identifier.
                if (wanted < 40) return fail(Status::Damaged, "extensible format chunk too short");
                format.tag = le16(fmt + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (body + chunkSize > fileSize)
                return fail(Status::Damaged, "data chunk runs past the end of the file");
            dataOffset = body;
            dataSize = chunkSize;
            haveData = true;
        }
        // Chunks start at even distances, so an odd size is followed by a pad byte: a 5-byte chunk
        // with its body at 20 puts the next header at 26. An unknown chunk claiming more than the
        // file holds ends the walk, and the missing chunk is then reported.
        offset = body + chunkSize + (chunkSize & 1u);
    }
    if (!haveFormat) return fail(Status::Damaged, "no format chunk");
    if (!haveData) return fail(Status::Damaged, "no data chunk");
    if (format.channels == 0 || format.sampleRate == 0)
        return fail(Status::Damaged, "no channels or no sample rate");
    if (format.tag != kFormatPcm) return fail(Status::Refused, "not linear PCM");
    if (format.channels > 2) return fail(Status::Refused, "more than two channels");
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        return fail(Status::Refused, "not 8 or 16 bits per sample");
    // For 16-bit stereo this is 2 * 16 / 8 = 4. The check also keeps a zero frame size from
    // reaching the remainder below.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8)
        return fail(Status::Damaged, "frame size does not match the format");

    // A trailing partial frame cannot be played; OpenAL would refuse the whole buffer for it.
    uint64_t usable = dataSize - dataSize % format.blockAlign;
    // Checked before the size is narrowed to int32_t for the result.
    if (usable > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return fail(Status::Refused, "audio data larger than 2 GB");
    // malloc(0) may return null, which would pass for lack of memory. With one byte asked for, an
    // empty data chunk is Ok with size 0 and a pointer to free.
    void* samples = std::malloc(usable > 0 ? usable : 1);
    if (!samples) return fail(Status::Unreadable, "out of memory");
    if (usable > 0 && !readAt(file, dataOffset, samples, usable)) {
        std::free(samples);
        return fail(Status::Damaged, "data chunk runs past the end of the file");
    }
    Result result;
    result.status = Status::Ok;
    result.channels = format.channels;
    result.bitsPerSample = format.bitsPerSample;
    result.sampleRate = format.sampleRate;
    result.samples = samples;
    result.size = static_cast<int32_t>(usable);
    return result;
}

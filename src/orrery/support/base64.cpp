/*
 * Turns Base64 text into bytes by gathering four six-bit symbols into a 24-bit accumulator and
 * writing three bytes per full group. The decoder with an explicit capacity does the work; the
 * shorter overload and the malloc-backed variant both pass it the size from base64DecodedCapacity.
 * Decoding is one forward pass that keeps no state between calls.
 */
#include "orrery/support/base64.h"

#include "foundation/Log.h"

#include <cstdio>
#include <cstdlib>

namespace {
int symbolValue(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

int overflow(uint32_t written, uint32_t* outputLength) {
    logRaw(LogLevel::Warning, "base64Decode: output larger than its buffer\n");
    *outputLength = written;
    return 1;
}
} // namespace

uint32_t base64DecodedCapacity(uint32_t length) {
    // Every four characters give at most three bytes; in integers, so no length rounds down.
    return static_cast<uint32_t>(static_cast<uint64_t>(length) * 3 / 4 + 1);
}

int base64Decode(const unsigned char* input, uint32_t length, unsigned char* output, uint32_t* outputLength) {
    return base64Decode(input, length, output, base64DecodedCapacity(length), outputLength);
}

int base64Decode(const unsigned char* input, uint32_t length, unsigned char* output, uint32_t capacity,
                 uint32_t* outputLength) {
    uint32_t accumulator = 0;
    int pending = 0;
    uint32_t written = 0;
    bool padded = false;
    for (uint32_t i = 0; i < length; ++i) {
        unsigned char c = input[i];
        if (c == '=') {
            padded = true;
            break;
        }
        int value = symbolValue(c);
        if (value < 0) continue;
        // The low six bits are zero here, because the previous symbol was followed by a shift, so
        // adding cannot disturb earlier symbols.
        accumulator += static_cast<uint32_t>(value);
        if (++pending == 4) {
            // written never exceeds capacity, so the subtraction cannot wrap. With capacity 5 the
            // first group fits and the second is refused with 3 bytes written.
            if (capacity - written < 3) return overflow(written, outputLength);
            output[written++] = static_cast<unsigned char>(accumulator >> 16);
            output[written++] = static_cast<unsigned char>(accumulator >> 8);
            output[written++] = static_cast<unsigned char>(accumulator);
            accumulator = 0;
            pending = 0;
        } else {
            accumulator <<= 6;
        }
    }
    int errors = 0;
    if (padded) {
        switch (pending) {
        case 1:
            logRaw(LogLevel::Warning, "base64Decode: encoding incomplete: at least 2 bits missing\n");
            errors = 1;
            break;
        case 2:
            if (capacity - written < 1) return overflow(written, outputLength);
            // Two symbols and two shifts leave 18 bits, and the top 8 are the byte: "TQ=="
            // accumulates 78848, and 78848 >> 10 is 77, "M".
            output[written++] = static_cast<unsigned char>(accumulator >> 10);
            break;
        case 3:
            if (capacity - written < 2) return overflow(written, outputLength);
            output[written++] = static_cast<unsigned char>(accumulator >> 16);
            output[written++] = static_cast<unsigned char>(accumulator >> 8);
            break;
        default:
            break;
        }
    } else if (pending > 0) {
        // Without "=" a leftover group is an error and none of its bits are written; two leftover
        // symbols report 12 bits.
        logRaw(LogLevel::Warning, "base64 encoding incomplete: at least %d bits truncated\n",
               24 - 6 * pending);
        errors = 1;
    }
    *outputLength = written;
    return errors;
}

int base64DecodeToBuffer(const unsigned char* input, uint32_t length, unsigned char** output) {
    *output = nullptr;
    const uint32_t size = base64DecodedCapacity(length);
    auto* buffer = static_cast<unsigned char*>(std::malloc(size));
    if (!buffer) return 0;
    uint32_t written = 0;
    if (base64Decode(input, length, buffer, size, &written) != 0) {
        std::printf("Base64Utils: error decoding\n");
        std::free(buffer);
        return 0;
    }
    *output = buffer;
    // Empty text also answers 0, but with a buffer set that the caller must still free; a failure
    // leaves the pointer null.
    return static_cast<int>(written);
}

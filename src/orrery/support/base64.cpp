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
} // namespace

int base64Decode(const unsigned char* input, uint32_t length, unsigned char* output, uint32_t* outputLength) {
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
        accumulator += static_cast<uint32_t>(value);
        if (++pending == 4) {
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
            output[written++] = static_cast<unsigned char>(accumulator >> 10);
            break;
        case 3:
            output[written++] = static_cast<unsigned char>(accumulator >> 16);
            output[written++] = static_cast<unsigned char>(accumulator >> 8);
            break;
        default:
            break;
        }
    } else if (pending > 0) {
        logRaw(LogLevel::Warning, "base64 encoding incomplete: at least %d bits truncated\n",
               24 - 6 * pending);
        errors = 1;
    }
    *outputLength = written;
    return errors;
}

int base64DecodeToBuffer(const unsigned char* input, uint32_t length, unsigned char** output) {
    *output = nullptr;
    auto size = static_cast<uint32_t>(static_cast<float>(length) * 3.0f * 0.25f + 1.0f);
    auto* buffer = static_cast<unsigned char*>(std::malloc(size));
    if (!buffer) return 0;
    uint32_t written = 0;
    if (base64Decode(input, length, buffer, &written) != 0) {
        std::printf("Base64Utils: error decoding\n");
        std::free(buffer);
        return 0;
    }
    *output = buffer;
    return static_cast<int>(written);
}

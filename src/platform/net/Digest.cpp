/*
 * Computes an MD5 digest and converts between bytes and hexadecimal text, with no state kept
 * between calls. The digest runs the input through the block function 64 bytes at a time, then
 * pads what is left into one or two last blocks, and the four state words carried from block to
 * block become the text. The hexadecimal writer and reader are independent of the digest and
 * mirror each other, except that the reader takes either case and can refuse its input.
 */
#include "platform/net/Digest.h"

#include <array>
#include <cctype>
#include <cstring>

namespace {
// MD5 (RFC 1321) here rather than libcrypto's: the device identifier is all that needs it, and the
// library's several thousand relocations were paid before every first frame.
constexpr std::array<uint32_t, 64> kMd5Sines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Left-rotation counts, four for each round of 16 steps. Step 21 is in round 1 at column 1, so it
// takes entry 5, which is 9.
constexpr std::array<int, 16> kMd5Shifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

// Folds one block into the state. The caller must supply 64 readable bytes and pass the blocks in
// input order, since each result depends on the state left by the one before.
void md5Block(std::array<uint32_t, 4>& state, const unsigned char* block) {
    uint32_t words[16];
    // Words are assembled low byte first, so the host's byte order and the block's alignment don't
    // matter: 01 02 03 04 gives 0x04030201.
    for (int i = 0; i < 16; ++i)
        words[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 |
                   uint32_t(block[i * 4 + 2]) << 16 | uint32_t(block[i * 4 + 3]) << 24;
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t mixed;
        int word;
        switch (i / 16) {
        case 0:
            mixed = (b & c) | (~b & d);
            word = i;
            break;
        case 1:
            mixed = (d & b) | (~d & c);
            // Each round reads all 16 words once in its own order; here step 16 takes word 1 and
            // step 17 word 6.
            word = (5 * i + 1) % 16;
            break;
        case 2:
            mixed = b ^ c ^ d;
            word = (3 * i + 5) % 16;
            break;
        default:
            mixed = c ^ (b | ~d);
            word = (7 * i) % 16;
            break;
        }
        const uint32_t sum = a + mixed + kMd5Sines[i] + words[word];
        const int shift = kMd5Shifts[(i / 16) * 4 + i % 4];
        a = d;
        d = c;
        c = b;
        // Rotates left. The counts lie between 4 and 23, so neither shift reaches 32, which would
        // be undefined. This must come after c has taken the old b.
        b += (sum << shift) | (sum >> (32 - shift));
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}
} // namespace

namespace Digest {
std::string md5Hex(std::string_view bytes) {
    std::array<uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::size_t whole = bytes.size() / 64 * 64;
    for (std::size_t offset = 0; offset < whole; offset += 64)
        md5Block(state, reinterpret_cast<const unsigned char*>(bytes.data()) + offset);
    // The rest, the 0x80 marker, zeros up to 56 bytes of a block, and the length in bits.
    unsigned char tail[128] = {};
    const std::size_t rest = bytes.size() - whole;
    // An empty view may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (rest) std::memcpy(tail, bytes.data() + whole, rest);
    tail[rest] = 0x80;
    // The marker and the 8 length bytes must fit after the rest: 55 + 1 + 8 fills one block
    // exactly, while 56 needs a second.
    const std::size_t tailSize = rest < 56 ? 64 : 128;
    const uint64_t bits = uint64_t(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    for (std::size_t offset = 0; offset < tailSize; offset += 64)
        md5Block(state, tail + offset);
    static const char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    // Each word is written low byte first, so 0x67452301 would read "01234567".
    for (uint32_t word : state)
        for (int i = 0; i < 4; ++i) {
            const unsigned byte = (word >> (8 * i)) & 0xff;
            text += hex[byte >> 4];
            text += hex[byte & 0x0F];
        }
    return text;
}

std::string upperHex(const std::vector<uint8_t>& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        text += hex[byte >> 4];
        text += hex[byte & 0x0F];
    }
    return text;
}

// The output is replaced only once the whole text has parsed, so a refusal leaves it untouched.
// Empty text succeeds with no bytes.
bool parseHex(std::string_view text, std::vector<uint8_t>* bytes) {
    if (text.size() % 2 != 0) return false;
    std::vector<uint8_t> parsed;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = digit(text[i]), low = digit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        parsed.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    *bytes = std::move(parsed);
    return true;
}
} // namespace Digest

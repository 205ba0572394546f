#pragma once
// The Base64 decoder the engine extras use for embedded tile and particle data. Bytes outside the
// alphabet are skipped; "=" ends the input.
#include <cstdint>

// Decodes into `output` (room for length * 3 / 4 + 1 bytes) and sets `outputLength` to the number
// of bytes written, also on error. Answers the number of errors (0 or 1).
int base64Decode(const unsigned char* input, uint32_t length, unsigned char* output, uint32_t* outputLength);
// The same into `output` of `capacity` bytes: input that would write past it is an error.
int base64Decode(const unsigned char* input, uint32_t length, unsigned char* output, uint32_t capacity,
                 uint32_t* outputLength);
// The most bytes `length` characters of text decode to.
uint32_t base64DecodedCapacity(uint32_t length);
// Decodes into a new buffer (free it with std::free) and answers its length; on failure answers
// 0 and sets no buffer.
int base64DecodeToBuffer(const unsigned char* input, uint32_t length, unsigned char** output);

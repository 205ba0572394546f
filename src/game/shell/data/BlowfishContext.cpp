/*
 * Enciphers and deciphers byte buffers in place, eight bytes at a time, with a sixteen-round
 * Feistel network. setKey restores the initial tables and lets expandKey mix the key in; from then
 * on encrypt and decrypt only read that schedule. Both load each block as two words, pass them to
 * encryptBlock or decryptBlock and store the result over the input. A buffer comes back only when
 * the schedule was built from the same key both times.
 */
#include "game/shell/data/BlowfishContext.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"

#include <cstring>

namespace pello {

namespace {
#include "game/shell/data/BlowfishPiDigits.inc"

constexpr const char* kLengthMessage =
    "\aBlowfish requires the input to be a multiple of 8 bytes (64bits) to work.\n";

// Widening each byte before the shift keeps a high fourth byte out of an int's sign bit. Bytes 01
// 02 03 04 give 0x04030201 on any host.
inline uint32_t loadWord(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

inline void storeWord(uint8_t* bytes, uint32_t word) {
    bytes[0] = uint8_t(word);
    bytes[1] = uint8_t(word >> 8);
    bytes[2] = uint8_t(word >> 16);
    bytes[3] = uint8_t(word >> 24);
}
} // namespace

void BlowfishContext::reset() {
    // volatile-free wipe is fine here: the copy overwrites every word of the previous schedule.
    std::memcpy(P, kInitialTables, sizeof P);
    // The offsets count words: 18 for P, then 256 for each box in turn.
    std::memcpy(S1, kInitialTables + 18, sizeof S1);
    std::memcpy(S2, kInitialTables + 18 + 256, sizeof S2);
    std::memcpy(S3, kInitialTables + 18 + 512, sizeof S3);
    std::memcpy(S4, kInitialTables + 18 + 768, sizeof S4);
}

void BlowfishContext::setKey(const char* key) {
    PELLO_ASSERT(key != nullptr, "BlowfishContext", "BlowfishContext::setKey needs a key");
    reset();
    std::size_t length = std::strlen(key);
    if (length != 0) expandKey(reinterpret_cast<const uint8_t*>(key), length);
}

void BlowfishContext::expandKey(const uint8_t* key, std::size_t length) {
    if (length == 0) return;
    std::size_t position = 0;
    // The key bytes repeat until all 72 bytes of P are covered; bytes past the 72nd have no
    // effect. The key "abc" puts 0x61636261 into the first word and 0x62616362 into the second.
    for (uint32_t& word : P) {
        uint32_t packed = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            packed |= uint32_t(key[position]) << shift;
            position = position + 1 == length ? 0 : position + 1;
        }
        word ^= packed;
    }

    // The pair is carried from call to call, and each call already uses the words stored before
    // it, so changing the order of these steps changes the whole schedule.
    uint32_t left = 0, right = 0;
    for (int i = 0; i < 18; i += 2) {
        encryptBlock(left, right);
        P[i] = left;
        P[i + 1] = right;
    }
    for (uint32_t* box : {S1, S2, S3, S4}) {
        for (int j = 0; j < 256; j += 2) {
            encryptBlock(left, right);
            box[j] = left;
            box[j + 1] = right;
        }
    }
}

// Two rounds per step with the swap folded away: after an even number of rounds the halves are
// back in their places.
void BlowfishContext::encryptBlock(uint32_t& left, uint32_t& right) const {
    uint32_t l = left, r = right;
    for (int i = 0; i < 16; i += 2) {
        l ^= P[i];
        r ^= round(l);
        r ^= P[i + 1];
        l ^= round(r);
    }
    // After sixteen rounds with the last swap undone, l and r are exchanged relative to a swap.
    left = r ^ P[17];
    right = l ^ P[16];
}

void BlowfishContext::decryptBlock(uint32_t& left, uint32_t& right) const {
    uint32_t l = left, r = right;
    // Runs the rounds backwards, taking P[17] down to P[2]; P[0] and P[1] are left for the final
    // step.
    for (int i = 17; i > 1; i -= 2) {
        l ^= P[i];
        r ^= round(l);
        r ^= P[i - 1];
        l ^= round(r);
    }
    left = r ^ P[0];
    right = l ^ P[1];
}

bool BlowfishContext::encrypt(uint8_t* buffer, std::size_t length) const {
    if (length % 8 != 0) {
        logRaw(LogLevel::Warning, "%s", kLengthMessage);
        return false;
    }
    // Each block is handled independently of the others. A length of 0 skips the loop and still
    // answers true.
    for (std::size_t offset = 0; offset < length; offset += 8) {
        uint32_t left = loadWord(buffer + offset), right = loadWord(buffer + offset + 4);
        encryptBlock(left, right);
        storeWord(buffer + offset, left);
        storeWord(buffer + offset + 4, right);
    }
    return true;
}

bool BlowfishContext::decrypt(uint8_t* buffer, std::size_t length) const {
    if (length % 8 != 0) {
        logRaw(LogLevel::Warning, "%s", kLengthMessage);
        return false;
    }
    for (std::size_t offset = 0; offset < length; offset += 8) {
        uint32_t left = loadWord(buffer + offset), right = loadWord(buffer + offset + 4);
        decryptBlock(left, right);
        storeWord(buffer + offset, left);
        storeWord(buffer + offset + 4, right);
    }
    return true;
}

} // namespace pello

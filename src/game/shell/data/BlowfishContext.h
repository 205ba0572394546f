#pragma once
// The block cipher of every stored file: tables, documents files and the savegame. It is Blowfish
// with its own byte order (S1 takes the least significant byte, key bytes and block words are
// packed first byte lowest), so it does not interoperate with the published cipher; every file
// written by the game depends on exactly this order.
//
// A context is keyed, used for one buffer and dropped: nobody shares or caches one.
#include <cstddef>
#include <cstdint>

namespace pello {

class BlowfishContext {
  public:
    BlowfishContext() { reset(); }
    ~BlowfishContext() { reset(); }
    BlowfishContext(const BlowfishContext&) = delete;
    BlowfishContext& operator=(const BlowfishContext&) = delete;

    // The initial tables of the cipher (the digits of pi).
    void reset();
    // Resets, then expands a non-empty key; an empty key leaves the initial tables. A null key is a
    // programming error: every caller has a compiled-in key.
    void setKey(const char* key);
    void expandKey(const uint8_t* key, std::size_t length);

    void encryptBlock(uint32_t& left, uint32_t& right) const;
    void decryptBlock(uint32_t& left, uint32_t& right) const;

    // ECB over the buffer in place. A length that is not a multiple of 8 is refused with a
    // message and leaves the buffer unchanged; answers whether the buffer was processed.
    bool encrypt(uint8_t* buffer, std::size_t length) const;
    bool decrypt(uint8_t* buffer, std::size_t length) const;

  private:
    uint32_t round(uint32_t x) const {
        return ((S1[x & 0xFF] + S2[(x >> 8) & 0xFF]) ^ S3[(x >> 16) & 0xFF]) + S4[x >> 24];
    }

    uint32_t P[18];
    uint32_t S1[256];
    uint32_t S2[256];
    uint32_t S3[256];
    uint32_t S4[256];
};

} // namespace pello

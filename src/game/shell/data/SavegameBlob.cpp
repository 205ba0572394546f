/*
 * Frames property-list bytes with their length, pads and enciphers them, and undoes this on the
 * way back. read() builds on decipher() and then parses the plain bytes into a dictionary. Each
 * failure on the read path is logged and ends in an empty result, so a caller has one outcome to
 * test for.
 */
#include "game/shell/data/SavegameBlob.h"

#include "foundation/Log.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/data/BlowfishContext.h"
#include "game/shell/data/CipherKeys.h"

#include <cstring>

namespace pello {

Data SavegameBlob::encipher(const Data& propertyList) {
    std::size_t n = propertyList.size();
    // Counts the 4 length bytes too: n = 10 gives 14 % 8 = 6, so 2 padding bytes and a 16-byte
    // blob; n = 4 gives remainder 0 and a full 8.
    std::size_t padding = 8 - (4 + n) % 8;
    Data blob(4 + n + padding, 0);
    uint32_t length = static_cast<uint32_t>(n);
    for (int i = 0; i < 4; ++i)
        blob[i] = uint8_t(length >> (8 * i));
    if (n != 0) std::memcpy(blob.data() + 4, propertyList.data(), n);
    BlowfishContext context;
    context.setKey(CipherKeys::kSavegameKey);
    context.encrypt(blob.data(), blob.size());
    return blob;
}

std::optional<Data> SavegameBlob::decipher(const uint8_t* bytes, std::size_t size) {
    // The minimum of 8 also keeps the four length bytes readable and size - 4 from wrapping below.
    if (size < 8 || size % 8 != 0) {
        logLine(LogLevel::Warning, "Savegame: the stored blob of %zu bytes is not a whole number of blocks",
                size);
        return std::nullopt;
    }
    Data blob(bytes, bytes + size);
    BlowfishContext context;
    context.setKey(CipherKeys::kSavegameKey);
    context.decrypt(blob.data(), blob.size());
    int32_t length = static_cast<int32_t>(uint32_t(blob[0]) | uint32_t(blob[1]) << 8 |
                                          uint32_t(blob[2]) << 16 | uint32_t(blob[3]) << 24);
    // A 16-byte blob can hold lengths 0 to 12. Deciphering with another key yields arbitrary
    // bytes, which this test may catch; otherwise parsing has to.
    if (length < 0 || static_cast<std::size_t>(length) > size - 4) {
        logLine(LogLevel::Warning, "Savegame: the stored blob's length field does not fit its %zu bytes",
                size);
        return std::nullopt;
    }
    return Data(blob.begin() + 4, blob.begin() + 4 + length);
}

Ref<Dictionary> SavegameBlob::read(const uint8_t* bytes, std::size_t size) {
    std::optional<Data> plain = decipher(bytes, size);
    if (!plain) return nullptr;
    std::optional<Value> root = PropertyList::read(*plain);
    if (!root || !root->dictionary()) {
        logLine(LogLevel::Warning, "Savegame: the stored blob does not hold a savegame dictionary");
        return nullptr;
    }
    return root->dictionary();
}

} // namespace pello

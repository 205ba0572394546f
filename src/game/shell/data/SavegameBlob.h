#pragma once
// The savegame's stored form: a little-endian signed 32-bit length n, the root dictionary as a
// binary property list of n bytes, 1 to 8 padding bytes up to a multiple of 8, the whole buffer
// (length included) enciphered with the savegame key.
//
// The length is outside data: a negative one, one beyond the blob, or a blob that is not a whole
// number of blocks gives nothing and a log line, never a read past the end.
#include "foundation/objects/Dictionary.h"

#include <optional>

namespace pello {

class SavegameBlob {
  public:
    SavegameBlob() = delete;

    static Data encipher(const Data& propertyList);
    // The plain property-list bytes, or nothing.
    static std::optional<Data> decipher(const uint8_t* bytes, std::size_t size);
    // The root dictionary, or nothing.
    static Ref<Dictionary> read(const uint8_t* bytes, std::size_t size);
};

} // namespace pello

#pragma once
// The reader of the enciphered bundle tables (level files, tuning tables, content tables).
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"

#include <string>

namespace pello {

class Decrypt {
  public:
    Decrypt() = delete;

    // The table at the full path, deciphered with the secret; nothing for a missing, empty,
    // damaged or differently keyed file, or for a root of the other kind.
    static Ref<Dictionary> dictionaryByDecryptingFile(const std::string& path, const char* secret);
    static Ref<Array> arrayByDecryptingFile(const std::string& path, const char* secret);
};

} // namespace pello

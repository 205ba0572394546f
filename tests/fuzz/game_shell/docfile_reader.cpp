// The "_b" documents-file reader on arbitrary file bytes: the decipher and parse that
// Utils::dictionaryWithContentsOfFile and arrayWithContentsOfFile run on the bytes of the file,
// in memory (a file write per input would make the fuzzer a disk benchmark).
#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"

#include <cstddef>
#include <cstdint>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        Log::setSink([](const Log::Line&) {}); // damaged input logs by design
        return true;
    }();
    (void)quiet;
    // The file reader hands empty files to nobody.
    if (size == 0) return 0;
    std::optional<Value> value =
        EncipheredPropertyList::read(data, size, CipherKeys::kDocumentsKey, "achievement.plist_b");
    if (!value) return 0;
    if (Dictionary* state = value->dictionary()) (void)state->description();
    if (Array* list = value->array()) (void)list->description();
    return 0;
}

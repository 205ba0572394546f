// The bundle-table reader on arbitrary file bytes: header lengths and bodies are outside data.
#include "foundation/Log.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"

#include <cstddef>
#include <cstdint>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true);
    (void)quiet;
    std::optional<Value> table = EncipheredPropertyList::read(data, size, CipherKeys::kTableKey, "fuzz");
    if (table) (void)table->description();
    return 0;
}

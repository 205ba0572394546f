// The "MessageBoxes.plist" reader on arbitrary bytes: the property-list parse, then the check of
// every box (buttons, piece kinds, background, operation names) that decides which boxes can be
// shown.
#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "game/ui/GameUIClasses.h"
#include "game/ui/messagebox/MessageBoxOperations.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"

#include <cstddef>
#include <cstdint>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Log::setSink([](const Log::Line&) {});
        registerGameUIClasses();
        return true;
    }();
    (void)ready;
    std::optional<Value> root = PropertyList::read(data, size);
    if (!root) return 0;
    Ref<Dictionary> boxes = MessageBoxDescriptionCache::readBoxes(*root, "fuzz");
    for (const auto& [name, box] : *boxes) {
        Dictionary* entry = box.dictionary();
        if (!entry) __builtin_trap(); // only dictionaries may pass the check
        for (const char* key : {"startSelector", "endSelector", "closeButtonSelector"})
            (void)MessageBoxOperations::checked(entry->stringForKey(key), name);
    }
    return 0;
}

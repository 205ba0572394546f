// The level reader's entity classes on an arbitrary property list: every entity dictionary of
// "Layers" is read as the run reads it. Types, keys and values are outside data: a bad entity is
// refused with a log line, never a crash.
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "game/gameplay/world/level/Entity.h"
#include "game/gameplay/world/level/WorldClasses.h"

#include <cstddef>
#include <cstdint>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (registerWorldClasses(), true);
    (void)registered;
    std::optional<Value> read = PropertyList::read(data, size);
    Dictionary* level = read ? read->dictionary() : nullptr;
    Dictionary* layers = level ? level->dictionaryForKey("Layers") : nullptr;
    if (!layers) return 0;
    for (const auto& [name, value] : *layers) {
        Array* entities = value.array();
        if (!entities) continue;
        for (const Value& item : *entities)
            Entity::factoryAlloc(item.dictionary());
    }
    return 0;
}

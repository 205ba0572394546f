// The achievement table reader on arbitrary property lists: class names, parameters and the
// player's saved state are outside data. Each entry of the root dictionary is
// {"class", "params", "state"}; an achievement made from it reads its state, keeps its progress
// within 0..1 and writes a state it can read back.
#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "game/progression/achievements/Achievement.h"

#include <cstddef>
#include <cstdint>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true);
    (void)quiet;
    std::optional<Value> root = PropertyList::read(data, size);
    Dictionary* table = root ? root->dictionary() : nullptr;
    if (!table) return 0;
    for (const auto& [key, value] : *table) {
        Dictionary* entry = value.dictionary();
        if (!entry) continue;
        Ref<Achievement> made =
            Achievement::factoryAlloc(entry->stringForKey("class"), key, entry->dictionaryForKey("params"));
        if (!made) continue;
        made->readState(entry->dictionaryForKey("state"));
        if (!(made->progress() >= 0.0f && made->progress() <= 1.0f)) __builtin_trap();
        Ref<Dictionary> saved = Dictionary::create();
        made->saveState(saved.get());
        const float progress = made->progress();
        const bool complete = made->isComplete();
        Ref<Achievement> again =
            Achievement::factoryAlloc(entry->stringForKey("class"), key, entry->dictionaryForKey("params"));
        if (!again) __builtin_trap(); // the same entry makes the same achievement
        again->readState(saved.get());
        if (again->isComplete() != complete || again->progress() < progress) __builtin_trap();
    }
    return 0;
}

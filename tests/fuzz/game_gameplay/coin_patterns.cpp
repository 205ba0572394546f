// The coin formation reader on arbitrary property lists: sizes, coins and repeats are outside
// data. A formation read is one the course can lay: every coin inside its size, the size and
// repeats within bounds, at least as many repeats at most as at least.
#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/storage/PropertyList.h"
#include "game/gameplay/world/coins/CoinPattern.h"

#include <cstddef>
#include <cstdint>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true);
    (void)quiet;
    std::optional<Value> root = PropertyList::read(data, size);
    Array* table = root ? root->array() : nullptr;
    if (!table) return 0;
    for (const Value& item : *table) {
        Ref<CoinPattern> pattern = CoinPattern::patternWithDictionary(item.dictionary());
        const CGSize area = pattern->size();
        if (!(area.width >= 0 && area.height >= 0 && area.width <= CoinPattern::kMaxUnits &&
              area.height <= CoinPattern::kMaxUnits))
            __builtin_trap();
        for (const CGPoint& coin : pattern->coins())
            if (!(coin.x >= 0 && coin.y >= 0 && coin.x <= area.width && coin.y <= area.height))
                __builtin_trap();
        const CGPoint least = pattern->minRepeat(), most = pattern->maxRepeat();
        if (!(least.x >= 0 && least.y >= 0 && least.x <= most.x && least.y <= most.y &&
              most.x <= CoinPattern::kMaxRepeat && most.y <= CoinPattern::kMaxRepeat))
            __builtin_trap();
    }
    return 0;
}

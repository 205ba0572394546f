// Frame property lists from untrusted bytes through both readers of the sprite-frame cache:
// unknown formats, wrong types and malformed geometry strings must never stop the program.
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<Value> value = PropertyList::read(data, size);
    if (!value || !value->dictionary()) return 0;
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithDictionary(value->dictionary(), nullptr);
    cache->addSpriteFramesWithDictionary(value->dictionary(), nullptr, 2.0f);
    cache->removeSpriteFramesFromDictionary(value->dictionary());
    cache->removeSpriteFrames();
    return 0;
}

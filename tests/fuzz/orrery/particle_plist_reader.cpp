// Particle description files from untrusted bytes: counts, emitter types and embedded texture
// data (base64 of gzip of an image) must give an emitter or a logged refusal, never a crash.
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "orrery/extras/particles/CCParticleSystem.h"
#include "orrery/textures/CCTextureCache.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<Value> value = PropertyList::read(data, size);
    if (!value || !value->dictionary()) return 0;
    AutoreleasePool pool;
    {
        // The emitter without a renderer: what is read, not what is drawn.
        auto system = makeRef<CCParticleSystem>();
        if (system->initWithDictionary(*value->dictionary())) {
            system->update(0.1f);
            system->update(0.1f);
        }
        system->unscheduleUpdate();
    }
    CCTextureCache::sharedTextureCache()->removeAllTextures();
    return 0;
}

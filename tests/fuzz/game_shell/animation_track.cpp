// The tuning-curve reader on arbitrary property lists: points, flags and steps are outside data.
// A track read answers a value (never NaN) and an area in range at every time the run may ask,
// before its first point, between its points and after its last.
#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/data/AnimationTrack.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace pello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true);
    (void)quiet;
    std::optional<Value> root = PropertyList::read(data, size);
    Dictionary* dictionary = root ? root->dictionary() : nullptr;
    if (!dictionary) return 0;
    Ref<AnimationTrack> track =
        AnimationTrack::trackWithDictionary(dictionary, dictionary->boolForKey("units"));
    if (!track) return 0;
    const float duration = track->trackDuration();
    const float times[] = {-1.0f, 0.0f, 0.5f, 1.0f, 7.25f, 60.0f, 1e6f, duration, duration / 2, duration + 1};
    for (float t : times) {
        if (!std::isfinite(t)) continue;
        const float value = track->calcValueForX(t);
        if (std::isnan(value)) __builtin_trap(); // extreme points may overflow, but never give no value
        if (track->areaNumberForX(t) >= std::max(1u, track->numAreas())) __builtin_trap();
        (void)track->round(value);
    }
    return 0;
}

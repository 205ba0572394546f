/*
 * Pairs two ordinary tracks and answers a value between them. Both ways of creating one end in
 * initWithDictionary, and a failed init makes the factory return null instead of a half-built
 * track. The three value methods read the two tracks at the same x and round the result.
 */
#include "game/shell/data/MinMaxAnimationTrack.h"

#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/shell/utils/RandomUtils.h"

namespace pello {

Ref<MinMaxAnimationTrack> MinMaxAnimationTrack::trackWithDictionary(Dictionary* dictionary,
                                                                    bool usesGameUnits) {
    Ref<MinMaxAnimationTrack> track = makeRef<MinMaxAnimationTrack>();
    return track->initWithDictionary(dictionary, usesGameUnits) ? track : nullptr;
}

Ref<MinMaxAnimationTrack> MinMaxAnimationTrack::trackWithFile(const std::string& name) {
    Ref<MinMaxAnimationTrack> track = makeRef<MinMaxAnimationTrack>();
    return track->initWithFile(name) ? track : nullptr;
}

// Succeeds only when both tracks could be built; the game-units mark is set last and so changes
// only on success.
bool MinMaxAnimationTrack::initWithDictionary(Dictionary* dictionary, bool usesGameUnits) {
    if (!dictionary) return false;
    minTrack_ = AnimationTrack::trackWithDictionaryAndObjectName(dictionary, "min");
    maxTrack_ = AnimationTrack::trackWithDictionaryAndObjectName(dictionary, "max");
    if (!minTrack_ || !maxTrack_) return false;
    useGameUnits_ = usesGameUnits;
    return true;
}

bool MinMaxAnimationTrack::initWithFile(const std::string& name) {
    std::string path = Utils::bundleFullPath(name);
    fullPath_ = path;
    std::optional<Value> root = Paths::fileExists(path) ? PropertyList::readFile(path) : std::nullopt;
    // A missing or unreadable file arrives here as a null dictionary and fails there. Tracks read
    // from a file are not in game units.
    return initWithDictionary(root ? root->dictionary() : nullptr, false);
}

// Rounding follows the draw, so the random step works on the exact bounds.
float MinMaxAnimationTrack::valueForX(float x) const {
    float low = minTrack_ ? minTrack_->valueForX(x) : 0.0f;
    float high = maxTrack_ ? maxTrack_->valueForX(x) : 0.0f;
    return round(Utils::randomBetweenMin(low, high));
}

float MinMaxAnimationTrack::minValueForX(float x) const {
    return round(minTrack_ ? minTrack_->valueForX(x) : 0.0f);
}

float MinMaxAnimationTrack::maxValueForX(float x) const {
    return round(maxTrack_ ? maxTrack_->valueForX(x) : 0.0f);
}

} // namespace pello

/*
 * Reads one coin formation from a dictionary and bounds its numbers before they are stored. The
 * reads go through unitsWithin, which clamps a value and raises a flag; a coin out of range is
 * dropped, while sizes and repeats stay at the nearest bound. The flags end in a single warning
 * for the whole formation. Initialising again starts from empty, and a null dictionary leaves the
 * pattern empty without a warning.
 */
#include "game/gameplay/world/CoinPattern.h"

#include "foundation/Array.h"
#include "foundation/Dictionary.h"
#include "foundation/Log.h"

#include <algorithm>

namespace pello {

namespace {
// A whole number of units within 0..most; `damaged` is set when it was not.
float unitsWithin(const Dictionary* dictionary, const char* key, float most, bool& damaged) {
    // Compared as double, which holds a 32-bit int exactly where float would round large ones.
    // With a bound of 256, -3 gives 0 and 300 gives 256, both flagged.
    const double read = double(dictionary->intForKey(key));
    if (read >= 0 && read <= double(most)) return float(read);
    damaged = true;
    return read < 0 ? 0.0f : most;
}
} // namespace

Ref<CoinPattern> CoinPattern::patternWithDictionary(const Dictionary* dictionary) {
    Ref<CoinPattern> pattern = makeRef<CoinPattern>();
    pattern->initWithDictionary(dictionary);
    return pattern;
}

void CoinPattern::initWithDictionary(const Dictionary* dictionary) {
    coins_.clear();
    size_ = CGSizeZero;
    minRepeat_ = maxRepeat_ = CGPointZero;
    if (!dictionary) return;
    bool damaged = false;
    float width = unitsWithin(dictionary, "sizeX", kMaxUnits, damaged);
    float height = unitsWithin(dictionary, "sizeY", kMaxUnits, damaged);
    if (Array* coins = dictionary->arrayForKey("coins")) {
        coins_.reserve(coins->count());
        for (const Value& item : *coins) {
            Dictionary* coin = item.dictionary();
            if (!coin) continue;
            // Each coin has its own flag, because a clamped position would put a stray coin on the
            // edge; the point is used only when both coordinates were in range.
            bool outside = false;
            CGPoint point = CGPointMake(unitsWithin(coin, "x", kMaxUnits, outside),
                                        unitsWithin(coin, "y", kMaxUnits, outside));
            if (outside) {
                damaged = true;
                continue;
            }
            // A declared width of 3 with a coin at x = 5 becomes 5.
            width = std::max(width, point.x);
            height = std::max(height, point.y);
            coins_.push_back(point);
        }
    }
    size_ = CGSizeMake(width, height);
    minRepeat_ = CGPointMake(unitsWithin(dictionary, "minRepeatX", kMaxRepeat, damaged),
                             unitsWithin(dictionary, "minRepeatY", kMaxRepeat, damaged));
    maxRepeat_ = CGPointMake(unitsWithin(dictionary, "maxRepeatX", kMaxRepeat, damaged),
                             unitsWithin(dictionary, "maxRepeatY", kMaxRepeat, damaged));
    if (maxRepeat_.x < minRepeat_.x || maxRepeat_.y < minRepeat_.y) {
        damaged = true;
        // Keeps the minimum at or below the maximum on each axis: 4 to 2 columns becomes 4 to 4.
        maxRepeat_ = CGPointMake(std::max(maxRepeat_.x, minRepeat_.x), std::max(maxRepeat_.y, minRepeat_.y));
    }
    if (damaged)
        logLine(LogLevel::Warning,
                "coinPatterns: a formation with coins, sizes or repeats out of range (0..%g units, 0..%g "
                "repeats); coins outside are left out and the rest brought within",
                double(kMaxUnits), double(kMaxRepeat));
}

} // namespace pello

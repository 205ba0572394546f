#include "game/gameplay/world/CoinPattern.h"

#include "foundation/Array.h"
#include "foundation/Dictionary.h"

#include <algorithm>

namespace pello {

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
    float width = float(dictionary->intForKey("sizeX"));
    float height = float(dictionary->intForKey("sizeY"));
    if (Array* coins = dictionary->arrayForKey("coins")) {
        coins_.reserve(coins->count());
        for (const Value& item : *coins) {
            Dictionary* coin = item.dictionary();
            if (!coin) continue;
            CGPoint point = CGPointMake(float(coin->intForKey("x")), float(coin->intForKey("y")));
            width = std::max(width, point.x);
            height = std::max(height, point.y);
            coins_.push_back(point);
        }
    }
    size_ = CGSizeMake(width, height);
    minRepeat_ =
        CGPointMake(float(dictionary->intForKey("minRepeatX")), float(dictionary->intForKey("minRepeatY")));
    maxRepeat_ =
        CGPointMake(float(dictionary->intForKey("maxRepeatX")), float(dictionary->intForKey("maxRepeatY")));
}

} // namespace pello

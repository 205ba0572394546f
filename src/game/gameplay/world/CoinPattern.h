#pragma once
// One coin formation of the table "coinPatterns": its coins in units from its lower-left corner,
// its size in units (at least as large as its coins reach) and how many copies are laid side by
// side and in rows. A damaged entry (a coin outside 0..kMaxUnits, a size or repeat out of range)
// is brought within bounds and logged, so that laying it can neither overflow nor run on.
#include "foundation/Geometry.h"
#include "foundation/Object.h"

#include <vector>

class Dictionary;

namespace pello {

class CoinPattern : public Object {
  public:
    // Far wider than a screen; the table's formations are a few units.
    static constexpr float kMaxUnits = 256;
    static constexpr float kMaxRepeat = 32;

    static Ref<CoinPattern> patternWithDictionary(const Dictionary* dictionary);
    CoinPattern() = default;
    void initWithDictionary(const Dictionary* dictionary);

    CGSize size() const { return size_; }
    const std::vector<CGPoint>& coins() const { return coins_; }
    // x: columns, y: rows.
    CGPoint minRepeat() const { return minRepeat_; }
    CGPoint maxRepeat() const { return maxRepeat_; }

  private:
    CGSize size_ = CGSizeZero;
    std::vector<CGPoint> coins_;
    CGPoint minRepeat_ = CGPointZero;
    CGPoint maxRepeat_ = CGPointZero;
};

} // namespace pello

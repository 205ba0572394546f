#pragma once
// One coin formation of the table "coinPatterns": its coins in units from its lower-left corner,
// its size in units (at least as large as its coins reach) and how many copies are laid side by
// side and in rows. A damaged entry (a coin outside 0..kMaxUnits, a size or repeat out of range)
// is brought within bounds and logged, so that laying it can neither overflow nor run on; a value of
// the wrong type is logged by its key and falls back (a coin without its place is left out).
#include "foundation/Geometry.h"
#include "foundation/objects/Object.h"

#include <vector>

class Array;
class Dictionary;

namespace pello {

class CoinPattern : public Object {
  public:
    // Far wider than a screen; the table's formations are a few units.
    static constexpr float kMaxUnits = 256;
    static constexpr float kMaxRepeat = 32;

    // `position` is the formation's place in the table, named in what is logged.
    static Ref<CoinPattern> patternWithDictionary(const Dictionary* dictionary, int position = -1);
    // The table's formations; an entry that is no formation (not a dictionary, no list of coins) is
    // logged and left out.
    static std::vector<Ref<CoinPattern>> patternsFromTable(const Array* table);
    CoinPattern() = default;
    void initWithDictionary(const Dictionary* dictionary, int position = -1);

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

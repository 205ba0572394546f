/*
 * Turns the "coinPatterns" table into CoinPattern objects that are bounded once they are loaded.
 * patternsFromTable drops entries that are no formation and hands the others, one by one, to
 * initWithDictionary, which reads the size, then the coins, then the repeats. Numbers pass through
 * unitsWithin, which cuts them to whole units and reports through a shared flag that something was
 * out of range. That flag gathers the whole formation's trouble into one warning at the end, while
 * values of the wrong type are logged on their own by the reader.
 */
#include "game/gameplay/world/coins/CoinPattern.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "game/shell/data/TableEntryReader.h"

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
constexpr const char* kCoinPatternsTable = "coinPatterns";

// A whole number of units within 0..most; `damaged` is set when the table gave a number outside it,
// which is brought within. A missing value is 0; one that is no number is logged by its key and read
// as 0 as well.
float unitsWithin(const TableEntryReader& reader, const Dictionary* dictionary, const char* key, float most,
                  bool& damaged) {
    const Value& value = dictionary->valueForKey(key);
    if (value.isNil()) return 0.0f;
    // A wrong type goes to the reader, which does the logging; `damaged` stays as it was, so the
    // range warning is not added on top.
    if (value.type() != Value::Type::Integer && value.type() != Value::Type::Real)
        return float(reader.readInt(key, 0, 0, int(most)));
    // Cut before the test, so 3.7 reads as 3 and 256.9 still passes a limit of 256; 300 comes back
    // as 256 and -5 as 0, both setting `damaged`.
    const double read = std::trunc(value.doubleValue(0.0));
    if (read >= 0 && read <= double(most)) return float(read);
    damaged = true;
    return read < 0 ? 0.0f : most;
}
} // namespace

Ref<CoinPattern> CoinPattern::patternWithDictionary(const Dictionary* dictionary, int position) {
    Ref<CoinPattern> pattern = makeRef<CoinPattern>();
    pattern->initWithDictionary(dictionary, position);
    return pattern;
}

std::vector<Ref<CoinPattern>> CoinPattern::patternsFromTable(const Array* table) {
    std::vector<Ref<CoinPattern>> patterns;
    if (!table) return patterns;
    patterns.reserve(table->count());
    int position = -1;
    for (const Value& item : *table) {
        // Counted before anything is skipped, so the number in a log line is the entry's place in
        // the table and not its place in the result.
        ++position;
        Dictionary* formation = item.dictionary();
        if (!formation) {
            logLine(LogLevel::Warning, "coinPatterns.plist: entry %d is not a dictionary; it is left out",
                    position);
            continue;
        }
        // A formation without its list of coins lays nothing.
        if (!formation->arrayForKey("coins")) {
            TableEntryReader(formation, kCoinPatternsTable, "formation " + std::to_string(position))
                .reportUnusable("coins", "a list of coins");
            continue;
        }
        patterns.push_back(patternWithDictionary(formation, position));
    }
    return patterns;
}

void CoinPattern::initWithDictionary(const Dictionary* dictionary, int position) {
    // Cleared first, so a second call starts afresh and a null dictionary leaves an empty
    // formation with no size and no repeats.
    coins_.clear();
    size_ = CGSizeZero;
    minRepeat_ = maxRepeat_ = CGPointZero;
    if (!dictionary) return;
    TableEntryReader reader(dictionary, kCoinPatternsTable, "formation " + std::to_string(position));
    bool damaged = false;
    float width = unitsWithin(reader, dictionary, "sizeX", kMaxUnits, damaged);
    float height = unitsWithin(reader, dictionary, "sizeY", kMaxUnits, damaged);
    if (Array* coins = dictionary->arrayForKey("coins")) {
        coins_.reserve(coins->count());
        int number = -1;
        for (const Value& item : *coins) {
            ++number;
            Dictionary* coin = item.dictionary();
            TableEntryReader coinReader(coin, kCoinPatternsTable,
                                        "formation " + std::to_string(position) + ", coin " +
                                            std::to_string(number));
            // A coin without its place is left out; the rest of the formation stands.
            const char* misplaced = nullptr;
            // Only the first bad key is reported. The range here is deliberately far wider than
            // kMaxUnits: a coin at 300 is a number and passes, to be judged by unitsWithin below.
            // The test of `coin` comes first, so an entry that is no dictionary is reported by "x"
            // and is not read.
            for (const char* key : {"x", "y"})
                if (!misplaced && !(coin && tableNumberWithin(coin->valueForKey(key), -1e9, 1e9)))
                    misplaced = key;
            if (misplaced) {
                coinReader.reportUnusable(misplaced, "a number of units");
                continue;
            }
            // A flag of its own for each coin: a coin outside is dropped instead of being moved to
            // the border, yet the formation still counts as damaged.
            bool outside = false;
            CGPoint point = CGPointMake(unitsWithin(coinReader, coin, "x", kMaxUnits, outside),
                                        unitsWithin(coinReader, coin, "y", kMaxUnits, outside));
            if (outside) {
                damaged = true;
                continue;
            }
            // The size grows to reach the coins: a sizeX of 3 with a coin at x 5 gives a width of
            // 5. It stays within kMaxUnits because both values do.
            width = std::max(width, point.x);
            height = std::max(height, point.y);
            coins_.push_back(point);
        }
    }
    size_ = CGSizeMake(width, height);
    minRepeat_ = CGPointMake(unitsWithin(reader, dictionary, "minRepeatX", kMaxRepeat, damaged),
                             unitsWithin(reader, dictionary, "minRepeatY", kMaxRepeat, damaged));
    maxRepeat_ = CGPointMake(unitsWithin(reader, dictionary, "maxRepeatX", kMaxRepeat, damaged),
                             unitsWithin(reader, dictionary, "maxRepeatY", kMaxRepeat, damaged));
    // The maximum gives way to the minimum, so a range of 3 to 1 becomes 3 to 3 and a random draw
    // between the two has ordered ends.
    if (maxRepeat_.x < minRepeat_.x || maxRepeat_.y < minRepeat_.y) {
        damaged = true;
        maxRepeat_ = CGPointMake(std::max(maxRepeat_.x, minRepeat_.x), std::max(maxRepeat_.y, minRepeat_.y));
    }
    if (damaged)
        logLine(
            LogLevel::Warning,
            "coinPatterns.plist: formation %d has coins, sizes or repeats out of range (0..%g units, 0..%g "
            "repeats); coins outside are left out and the rest brought within",
            position, double(kMaxUnits), double(kMaxRepeat));
}

} // namespace pello

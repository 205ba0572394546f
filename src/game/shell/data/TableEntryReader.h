#pragma once
// Reads the values of one entry of a bundle table (a skill, a consumable, a suit, a formation). A
// value that is missing, of the wrong type, or a number outside the range the game can use is logged
// in one line naming the table's file, the entry and the key, and the fallback is used, so a damaged
// table costs that value and never the game. Prices and rewards fall back so that a damaged value
// never pays the player: an unusable price can be paid by no balance, an unusable reward pays its
// fallback.
#include "foundation/objects/Dictionary.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace pello {

namespace TableLimits {
// The most any table may ask or pay in coins: beyond it a price or a reward is a damaged value.
constexpr int kMaximumPrice = 10'000'000;
// What an item whose price cannot be read costs: no balance can pay it.
constexpr int kUnpayablePrice = std::numeric_limits<int>::max();
} // namespace TableLimits

// The value's number when it is a finite integer or real within lowest..highest (a boolean or a text
// is no number here).
std::optional<double> tableNumberWithin(const Value& value, double lowest, double highest);

class TableEntryReader {
  public:
    // `table` is the table's name in the bundle ("consumables"), `entry` the entry's name in it ("" for
    // a value at the table's top level).
    TableEntryReader(const Dictionary* values, std::string table, std::string entry);

    bool readBool(const std::string& key, bool fallback) const;
    int readInt(const std::string& key, int fallback) const;
    // A whole number within lowest..highest (a count, an index, a reward).
    int readInt(const std::string& key, int fallback, int lowest, int highest) const;
    float readFloat(const std::string& key, float fallback) const;
    float readFloat(const std::string& key, float fallback, float lowest, float highest) const;
    std::string readString(const std::string& key, const std::string& fallback) const;
    // A price in coins, 0..kMaximumPrice; an unusable one is kUnpayablePrice.
    int readPrice(const std::string& key) const;
    // One price per level: an element that is not a usable price keeps its place as kUnpayablePrice,
    // so the prices of the other levels stay where they are.
    std::vector<int> readPrices(const std::string& key) const;
    // One number per level, each within lowest..highest: an element that is not keeps its place as
    // `fallback`.
    std::vector<float> readNumbers(const std::string& key, float lowest, float highest, float fallback) const;
    // Whether the entry has the key at all (optional values are not logged when absent).
    bool has(const std::string& key) const;
    // One line saying the entry cannot be used because of `key` (it needs `expected`); the caller
    // then leaves the entry out.
    void reportUnusable(const std::string& key, const char* expected) const;
    // Where the lines say a value was found: "<file>: entry "<entry>"" (or "<file>").
    std::string place() const;

  private:
    const Value& value(const std::string& key) const;
    void complain(const std::string& key, const char* expected, const std::string& fallback) const;

    const Dictionary* values_;
    std::string table_;
    std::string entry_;
};

} // namespace pello

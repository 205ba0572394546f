#pragma once
// Reads the values of one entry of a bundle table (a skill, a consumable). A value that is missing
// or of the wrong type is logged, naming the table and the entry, and the fallback is used, so a
// damaged table costs that value and never the game.
#include "foundation/Dictionary.h"

#include <string>
#include <vector>

namespace pello {

class TableEntryReader {
  public:
    // `table` and `entry` name the place in the log lines.
    TableEntryReader(const Dictionary* values, std::string table, std::string entry);

    bool readBool(const std::string& key, bool fallback) const;
    int readInt(const std::string& key, int fallback) const;
    float readFloat(const std::string& key, float fallback) const;
    std::string readString(const std::string& key, const std::string& fallback) const;
    // An array of numbers; elements that are not numbers are logged and left out.
    std::vector<float> readNumbers(const std::string& key) const;
    // Whether the entry has the key at all (optional values are not logged when absent).
    bool has(const std::string& key) const;

  private:
    const Value& value(const std::string& key) const;
    void complain(const std::string& key, const char* expected, const char* fallback) const;

    const Dictionary* values_;
    std::string table_;
    std::string entry_;
};

} // namespace pello

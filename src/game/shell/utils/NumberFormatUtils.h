#pragma once
// Number formatting, as operations of the toolbox instance: grouping by thousands with ",".
#include <string>

namespace pello {

class NumberFormatUtils {
  public:
    std::string formattedNumberStringFromInt(int number) const;
    std::string formattedNumberStringFromFloat(float number) const;
    std::string formattedNumberStringFromString(const std::string& text) const;
    int intFromFormattedString(const std::string& text) const;

  protected:
    NumberFormatUtils() = default;
};

} // namespace pello

/*
 * Formats numbers for display and reads such text back. The public methods all pass through one
 * formatter or one parser, with double as the common type, so text input is parsed first and then
 * written in the same style as a number.
 */
#include "game/shell/utils/NumberFormatUtils.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace pello {

namespace {
std::string groupThousands(const std::string& digits) {
    std::string grouped;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // Digits are taken from the right, and the test of count keeps a comma from landing at the
        // end: "1234567" gives "1,234,567".
        if (count && count % 3 == 0) grouped.insert(grouped.begin(), ',');
        grouped.insert(grouped.begin(), *it);
        ++count;
    }
    return grouped;
}

// The decimal style: grouped whole part, at most three fraction digits, no trailing zeros.
std::string formatDecimal(double number) {
    if (!std::isfinite(number)) return std::isnan(number) ? "NaN" : (number > 0 ? "+∞" : "-∞");
    // Rounding before the split lets a carry reach the whole part: 0.9996 becomes 1 with no
    // fraction, and 1234.5678 becomes 1,234.568.
    double rounded = std::round(std::fabs(number) * 1000) / 1000;
    double whole = std::floor(rounded);
    long fraction = std::lround((rounded - whole) * 1000);
    // The largest double has 309 digits before the point, so it fits.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", whole);
    std::string text = groupThousands(digits);
    if (fraction > 0) {
        char part[24];
        // The padding keeps leading zeros: 0.05 has fraction 50, written "050" and trimmed to
        // "05".
        std::snprintf(part, sizeof part, "%03ld", fraction);
        std::string decimals = part;
        while (!decimals.empty() && decimals.back() == '0')
            decimals.pop_back();
        text += "." + decimals;
    }
    // A value that rounds to zero gets no sign: -0.0001 is "0".
    if (number < 0 && (whole > 0 || fraction > 0)) text.insert(text.begin(), '-');
    return text;
}

// The formatter's reading: digits with "," grouping, an optional sign and fraction; nothing for
// any other text.
std::optional<double> parseDecimal(const std::string& text) {
    std::string plain;
    // Commas are dropped wherever they stand; their positions are not checked.
    for (char c : text)
        if (c != ',') plain += c;
    if (plain.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(plain.c_str(), &end);
    // The whole text must be used up, so "12 kg" gives nothing, and neither does a value too large
    // for a double.
    if (end == plain.c_str() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}
} // namespace

std::string Utils::Toolbox::formattedNumberStringFromInt(int number) const {
    return formatDecimal(number);
}

std::string Utils::Toolbox::formattedNumberStringFromFloat(float number) const {
    return formatDecimal(number);
}

std::string Utils::Toolbox::formattedNumberStringFromString(const std::string& text) const {
    std::optional<double> value = parseDecimal(text);
    return value ? formatDecimal(*value) : "";
}

int Utils::Toolbox::intFromFormattedString(const std::string& text) const {
    std::optional<double> value = parseDecimal(text);
    // The range is tested first because casting an out-of-range double to int is undefined.
    // "3,000,000,000" gives 0, as does unreadable text, while "12.9" is cut to 12.
    if (!value || *value >= 2147483648.0 || *value < -2147483648.0) return 0;
    return static_cast<int>(*value);
}

} // namespace pello

#pragma once
// System version texts compared as the platform compares them numerically: part by part, each a
// whole number, so "1.9" < "1.10" and "6" == "6.0".
#include <string>

namespace SystemVersion {
// Negative, zero or positive as a is before, equal to or after b. A part that is not a number
// counts by its leading digits (none: 0).
int compare(const std::string& a, const std::string& b);
} // namespace SystemVersion

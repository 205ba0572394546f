#pragma once
// The fixed table of operation names that "MessageBoxes.plist" may give ("startSelector",
// "endSelector", a button's "selector", "closeButtonSelector"). A name outside the table is logged
// and read as "no operation", so data can never call what the program did not list. Modules that
// show boxes add their names from their registration function.
#include <string>
#include <vector>

namespace pello {

namespace MessageBoxOperations {
bool isKnown(const std::string& name);
void registerName(const std::string& name);
const std::vector<std::string>& names();
// The name when it is in the table; empty (and a log line naming the box) otherwise.
std::string checked(const std::string& name, const std::string& boxName);
} // namespace MessageBoxOperations

} // namespace pello

#pragma once
// The platform's keyed archive of a property-list object: a binary property list of the root
// object, written atomically. The maker's library keeps "cv.dat" and "rateSavedInfo.dat" so, in the
// documents folder. Sets are kept as arrays.
#include "foundation/objects/Value.h"

#include <string>

namespace KeyedArchive {
// Answers whether the file was written (a value with no property-list form is logged and refused).
bool archiveRootObject(const Value& root, const std::string& path);
// Nil when the file is missing; an unreadable file is logged and reads as missing.
Value unarchiveObjectWithFile(const std::string& path);
} // namespace KeyedArchive

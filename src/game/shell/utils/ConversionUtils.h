#pragma once
// The dictionary and text forms of points and colours kept in the game's data.
#include "foundation/Geometry.h"
#include "foundation/objects/Dictionary.h"
#include "orrery/support/ccTypes.h"

#include <string>

namespace pello::Utils {

Ref<Dictionary> cgPointMakeDictionaryRepresentation(CGPoint point);
CGPoint cgPointFromDictionaryRepresentation(const Dictionary* dictionary);
// "255 128 0" sets red, green and blue (low 8 bits of each); alpha untouched.
void readColor(ccColor4B* color, const std::string* text);

} // namespace pello::Utils
